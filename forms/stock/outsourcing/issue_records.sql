-- The material issued for the lines of outsourcing orders. The form builds the conditions.
select om.orderno, om.orderdt, od.itemno, io.itemno as ioitemno, it.itname, od.ordqty, io.ioqty,
       om.custno, cu.custnames, od.oddvdt
  from jsaorderm om
  join jsaorderd od on od.orderno = om.orderno
  join jinitemiom io on io.wkissuno = od.orderno and io.issusno = od.ordsno and io.io = -1 and io.iotype = 'U'
  left join jsaitemm it on it.itemno = io.itemno
  left join jsacustm cu on cu.custno = om.custno
 where 1 = 0
 order by om.orderno, om.orderdt, od.itemno, io.itemno
