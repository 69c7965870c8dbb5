select od.*,
       it.itname, it.itdia, it.itrmk, it.itsize, it.itthisqty, it.pictno as pmpict, it.itcost, it.lastincost,
       it.itnote, it.itename, it.itemno2, it.descno as pmdescno, it.itmtra as pmitmtra, it.platno, it.h_type, it.p_type,
       (select sum(sd.shipqty) from jpkshipd sd where sd.ordsno = od.ordsno) as shipedqty,
       (select max(ci.saprice) from jsacuitemd ci
         where ci.custno = om.custno and ci.itemno = od.itemno and ci.custpartno = od.custpartno) as cusaprice,
       (select min(ci.custpartno) from jsacuitemd ci
         where ci.custno = om.custno and ci.itemno = od.itemno and ci.custpartno = od.custpartno) as cuitno,
       (select min(ci.descno) from jsacuitemd ci
         where ci.custno = om.custno and ci.itemno = od.itemno and ci.custpartno = od.custpartno) as cuit2no,
       (select min(ci.itcurmk) from jsacuitemd ci
         where ci.custno = om.custno and ci.itemno = od.itemno and ci.custpartno = od.custpartno) as cuitrmk,
       (select max(em.orderdt || '#' || ed.ordprice)
          from jsaorderd ed -- the outer join starts from the item's lines, not from all of the customer's orders
          left join jsaorderm em on em.orderno = ed.orderno
         where em.custno || '' = om.custno and em.orderdt + 0 < om.orderdt and ed.itemno = od.itemno) as lastprice
  from jsaorderd od
  left join jsaorderm om on om.orderno = od.orderno
  left join jsaitemm it on it.itemno = od.itemno
 where od.orderno = :orderno
 order by od.serno, it.itemno2, od.itemno
