select sd.shipsno, sd.shipno, sd.sdserno, sd.itemno, it.itname, sd.custpartno, sd.wkno, sd.wkdesc1, sd.wkdesc2,
       sd.io, sd.shipqty, sd.shipunit, sd.shipprice, sd.shipkg, sd.kgprice, sd.ctnerqty, sd.v17, sd.v19, sd.sdrmk
  from jpkshipd sd
  left join jsaitemm it on it.itemno = sd.itemno
 where sd.shipno = :shipno
 order by sd.sdserno, sd.shipsno
