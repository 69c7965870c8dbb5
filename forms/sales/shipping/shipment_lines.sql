select sd.*,
       od.orderno, od.ordqty, od.serno, od.oddvdt, od.odrmk, od.odp4, od.ordprice, od.odsize,
       od.ordunit as od_ordunit, od.wkdesc1 as odd1, od.wkdesc2 as odd2, om.custpo, om.omrmk,
       it.itunit, it.itname, it.itsize, it.pictno, it.itcost, it.lastincost, it.itemno2, it.ordunit, it.descno,
       it.itthisqty, it.itmtra, it.itmark, it.itlength, it.tl_type, it.itplace, it.itprice, it.platno, it.itrmk,
       (select min(ci.custpartno || '') from jsacuitemd ci where ci.custno = sm.custno and ci.itemno = sd.itemno) as cuitno,
       (select min(ci.descno) from jsacuitemd ci where ci.custno = sm.custno and ci.itemno = sd.itemno) as cuit2no,
       (select max(ci.saprice) from jsacuitemd ci where ci.custno = sm.custno and ci.itemno = sd.itemno) as cusaprice,
       (select sum(io.ioqty) from jinitemiom io
         where io.wkissuno = sd.shipno and io.issusno = sd.shipsno and io.iotype = 'S') as ttlioqty,
       iif(exists (select 1 from jpcitpcnamed bom where bom.itemno = sd.itemno and bom.subitemno <> ''),
           'Y', 'N') as childexist,
       -- Only a line with a maintenance interval shows it, so only that one pays for the search.
       iif(sd.v16 <> 0,
           (select max(em.shipdt) from jpkshipm em join jpkshipd ed on ed.shipno = em.shipno
             where em.custno = sm.custno and em.shipdt < sm.shipdt and ed.itemno = sd.itemno),
           null) as lastmaintaindt
  from jpkshipd sd
  left join jpkshipm sm on sm.shipno = sd.shipno
  left join jsaorderd od on od.ordsno = sd.ordsno
  left join jsaorderm om on om.orderno = od.orderno
  left join jsaitemm it on it.itemno = sd.itemno
 where sd.shipno = :shipno and sd.shipno <> ''
 order by sd.sdserno, sd.shipsno
