-- The quantity awaiting approval comes from one grouped pass over the movement lines, not a sub-select per item.
select it.*, waiting.ioqty_waiting
  from jsaitemm it
  left join (select io.itemno, sum(io.ctnerqty) as ioqty_waiting
               from jinitemiom io
              where io.ioqty = 0
              group by io.itemno) waiting on waiting.itemno = it.itemno
 order by it.itemno
