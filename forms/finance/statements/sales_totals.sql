-- Sales summed by the columns %1; NTAMT is the amount in the home currency.
select %1, count(*) as linecount, sum(sd.shipqty * sm.io) as ttlqty,
       sum(cast(sd.shipqty * sd.shipprice as numeric(18,4)) * sm.io) as ttlamt,
       sum(cast(cast(sd.shipqty * sd.shipprice as numeric(18,4)) * coalesce(nullif(sm.ex_ratio, 0), 1)
                as numeric(18,4)) * sm.io) as ntamt
  from jpkshipm sm
  join jpkshipd sd on sd.shipno = sm.shipno
  left join jsacustm cu on cu.custno = sm.custno
  left join jsaitemm it on it.itemno = sd.itemno
 where sm.arym between :ar1ym and :ar2ym and sm.custno like :custno and sm.shiptype = 'OD'
 group by %1
 order by %1
