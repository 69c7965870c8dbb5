select sm.shipdt, sm.shipno, sm.smrmk,
       sum(trunc(sd.shipprice * sd.shipqty + coalesce(sd.kgprice * sd.shipkg, 0)) * sm.io) as aramt
  from jpkshipm sm
  join jpkshipd sd on sd.shipno = sm.shipno
 where sm.custno = :custno and sm.arym between :ar1ym and :ar2ym
 group by 1, 2, 3
 order by 1, 2
