select sm.custno, sm.arym, sm.shipdt, sm.shipno, sm.io, sd.itemno, it.itname, sd.wkno, sd.custpartno,
       sd.wkdesc1, sd.wkdesc2, sd.mano, ma.maname, sd.makg * sm.io as makg, sd.shipqty, sd.shipkg,
       sd.shipprice, sd.kgprice, sd.shipunit, sd.ctnerqty, sd.ctnername, sd.ctn1, sd.ctn2, sd.ctn3, sd.ctn4,
       sd.sdrmk, om.custpo
  from jpkshipm sm
  join jpkshipd sd on sd.shipno = sm.shipno
  left join jsaitemm it on it.itemno = sd.itemno
  left join jinmam ma on ma.mano = sd.mano
  left join jsaorderd od on od.ordsno = sd.ordsno
  left join jsaorderm om on om.orderno = od.orderno
 where sm.custno = :custno and sm.arym between :ar1ym and :ar2ym
 order by sm.shipdt, sm.shipno, sd.sdserno, sd.shipsno
