select sm.custno, cu.custnames,
       trunc(sum(sd.io * sd.shipqty * sd.shipprice), 0) as shipamt,
       trunc(sum(sd.io * sd.shipqty * it.itcost), 0) as shipitcost,
       trunc(sum(sd.io * sd.shipqty * sd.v18), 0) as shipsdcost,
       trunc(sum(sd.io * sd.shipqty * it.lastincost), 0) as shiplastincost
  from jpkshipm sm
  join jpkshipd sd on sd.shipno = sm.shipno
  join jsacustm cu on cu.custno = sm.custno
  left join jsaitemm it on it.itemno = sd.itemno
 where sm.shiptype = 'OD'
   and sm.shipdt between :dt1 and :dt2
   and sm.custno like :custno
   and sd.itemno like :itemno
 group by sm.custno, cu.custnames
 order by sm.custno
