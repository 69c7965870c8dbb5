select sm.arym, sm.custno, sd.itemno, it.itname, it.itsize, cu.custnames,
       sum(sd.shipqty * sm.io) as ttlqty, sum(cast(sd.shipqty * sd.shipprice as numeric(18,4)) * sm.io) as ttlamt
  from jpkshipm sm
  join jpkshipd sd on sd.shipno = sm.shipno
  left join jsaitemm it on it.itemno = sd.itemno
  left join jsacustm cu on cu.custno = sm.custno
 where sm.arym between :ay1ym and :ar2ym and sm.custno like :custno and sm.shiptype like :shiptype
   and sd.itemno like :itemno
 group by 1, 2, 3, 4, 5, 6
 order by 1, 2, 3
