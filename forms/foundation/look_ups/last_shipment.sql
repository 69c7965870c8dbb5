select first 1 sm.shipdt, sd.unitctn, sd.itunit_unit, sd.sdrmk, sd.wkdesc1, sd.wkdesc2, sd.shipunit, sd.pcbox,
       sd.shipprice
  from jpkshipm sm
  join jpkshipd sd on sd.shipno = sm.shipno
 where 1 = 0
 order by sm.shipdt desc, sd.shipsno desc
