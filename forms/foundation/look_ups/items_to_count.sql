select it.itemno, it.itemno2, it.itname, it.itsize, it.itunit, it.itplace, it.itthisqty
  from jsaitemm it
 where 1 = 0
 order by it.itemno
