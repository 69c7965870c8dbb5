select it.itemno2, it.itemno, it.itname, it.itsize, it.pictno, it.descno, it.itthisqty, it.itplace, it.itunit,
       it.itprice
  from jsaitemm it
 where 1 = 0
 order by it.itemno2, it.itemno
