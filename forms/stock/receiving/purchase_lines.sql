select sd.*,
       od.odsize, od.ordqty, od.serno, od.oddvdt, om.custpo, om.orderno, om.omplandvdt,
       it.itunit, it.itname, it.itsize, it.pictno, it.itcost, it.itemno2, it.ordunit, it.itthisqty, it.descno,
       it.itlength, it.tl_type, it.itplace, it.itrmk,
       (select pj.custnames from jsacustm pj where pj.custno = sd.tocustno) as whcuname,
       (select min(ci.custpartno) from jsacuitemd ci where ci.custno = sm.custno and ci.itemno = sd.itemno) as cuitno,
       (select min(ci.descno) from jsacuitemd ci where ci.custno = sm.custno and ci.itemno = sd.itemno) as cuit2no,
       iif(exists (select 1 from jpcitpcnamed bom where bom.itemno = sd.itemno and bom.subitemno <> ''),
           'Y', 'N') as childexist
  from jpkshipd sd
  left join jpkshipm sm on sm.shipno = sd.shipno
  left join jsaorderd od on od.ordsno = sd.ordsno
  left join jsaorderm om on om.orderno = od.orderno
  left join jsaitemm it on it.itemno = sd.itemno
 where sd.shipno = :shipno and sd.shipno <> ''
 order by sd.sdserno, sd.shipsno
