select sm.custno, cu.custnames, sd.itemno, sd.wkdesc1,
       it.itname, it.pictno, it.itsize, it.platno, it.lastsaledt, it.lastindt,
       max(sd.shipprice) as maxprice, min(sd.shipprice) as minprice,
       max(sd.kgprice) as maxkgprice, min(sd.kgprice) as minkgprice
  from jpkshipm sm
  join jpkshipd sd on sd.shipno = sm.shipno
  join jsacustm cu on cu.custno = sm.custno
  left join jsaitemm it on it.itemno = sd.itemno
 where 1 = 0
 group by sm.custno, cu.custnames, sd.itemno, sd.wkdesc1,
          it.itname, it.pictno, it.itsize, it.platno, it.lastsaledt, it.lastindt
 order by sm.custno, cu.custnames, sd.itemno, sd.wkdesc1
