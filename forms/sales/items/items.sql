select it.*,
       (select sum(io.ctnerqty) from jinitemiom io where io.itemno = it.itemno and io.ioqty = 0) as ioqty_waiting
  from jsaitemm it
 order by it.itemno
