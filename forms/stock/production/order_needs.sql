-- The components that the lines of an order need.
select od.orderno, od.ordsno, od.itemno, od.ordqty, bom.subitemno, bom.u_ratio, it.itname, it.itunit, it.itthisqty
  from jsaorderd od
  join jpcitpcnamed bom on bom.itemno = od.itemno and bom.subitemno <> ''
  left join jsaitemm it on it.itemno = bom.subitemno
 where od.orderno = :orderno
 order by od.serno, od.ordsno, bom.itpathserno
