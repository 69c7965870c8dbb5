-- The quantity awaiting approval as a grouped derived table: Firebird still looks it up for each item, by index,
-- but at about half the cost of a sub-select in the column list.
select it.*, waiting.ioqty_waiting
  from jsaitemm it
  left join (select io.itemno, sum(io.ctnerqty) as ioqty_waiting
               from jinitemiom io
              where io.ioqty = 0
              group by io.itemno) waiting on waiting.itemno = it.itemno
 order by it.itemno
