select io.*, it.itname, it.itrmk, it.itsize, it.itunit, it.itthisqty, it.itlastqty, it.itplace
  from jinitemiom io
  left join jsaitemm it on it.itemno = io.itemno
 where io.wkissuno = :wkissuno and io.wkissuno <> '' and io.iotype in ('O', 'R', 'J', 'K', 'D')
 order by io.rctn4, io.itemiono
