-- The lines of an enquiry, a purchase order or an outsourcing order.
select od.*,
       it.itname, it.itdia, it.itrmk, it.itsize, it.itcost, it.pictno as pmpict, it.itunit, it.itplace, it.itthisqty,
       it.itnote, it.itename, it.itemno2, it.descno as pmdescno, it.itmtra as pmitmtra, it.platno, it.h_type, it.p_type,
       it.lastindt, it.lastincost, it.lastsuppno,
       (select -sum(sd.io * sd.shipqty) from jpkshipd sd where sd.ordsno = od.ordsno) as inedqty,
       (select sum(io.ioqty) from jinitemiom io
         where io.wkissuno = od.orderno and io.issusno = od.ordsno and io.iotype = 'U') as ttlioqty,
       (select min(ci.custpartno) from jsacuitemd ci where ci.custno = om.custno and ci.itemno = od.itemno) as cuitno,
       (select min(ci.descno) from jsacuitemd ci where ci.custno = om.custno and ci.itemno = od.itemno) as cuit2no,
       (select min(ci.itcurmk) from jsacuitemd ci where ci.custno = om.custno and ci.itemno = od.itemno) as cuitrmk
  from jsaorderd od
  left join jsaorderm om on om.orderno = od.orderno
  left join jsaitemm it on it.itemno = od.itemno
 where od.orderno = :orderno and od.orderno <> ''
 order by od.serno, it.itemno2, od.itemno
