-- The material issued for one outsourcing order, by item.
select io.itemno, it.itname, it.itsize, it.itunit, sum(io.ioqty) as ioqty
  from jinitemiom io
  left join jsaitemm it on it.itemno = io.itemno
 where io.wkissuno = :orderno and io.wkissuno <> '' and io.iotype = 'U'
 group by io.itemno, it.itname, it.itsize, it.itunit
 order by io.itemno
