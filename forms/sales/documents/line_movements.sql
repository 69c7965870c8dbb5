-- The stock movements of one kind that belong to one line of a document.
select io.*, it.itname, it.itcost, it.itsize, it.itmtra, it.itunit, it.lastincost, it.lastsuppno
  from jinitemiom io
  left join jsaitemm it on it.itemno = io.itemno
 where io.wkissuno = :wkissuno and io.issusno = :issusno and io.issusno <> 0 and io.iotype = :iotype
 order by io.itemiono
