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
          from jsaorderm em
          join jsaorderd ed on ed.orderno = em.orderno
         where em.custno = om.custno and em.orderdt < om.orderdt and ed.itemno = od.itemno) as lastprice
  from jsaorderd od
  left join jsaorderm om on om.orderno = od.orderno
  left join jsaitemm it on it.itemno = od.itemno
 where od.orderno = :orderno
 order by od.serno, it.itemno2, od.itemno
