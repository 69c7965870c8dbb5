-- The material that came back with one receipt line, and how much of it was issued for that line's order.
select io.*, it.itname, it.itunit, it.itsize, it.itmtra,
       (select sum(issued.ioqty) from jinitemiom issued
         where issued.wkissuno = od.orderno and issued.issusno = od.ordsno and issued.iotype = 'U'
           and issued.itemno = io.itemno) as outqty
  from jinitemiom io
  left join jsaitemm it on it.itemno = io.itemno
  left join jpkshipd sd on sd.shipsno = io.issusno
  left join jsaorderd od on od.ordsno = sd.ordsno
 where io.wkissuno = :wkissuno and io.issusno = :issusno and io.issusno <> 0 and io.iotype = :iotype
 order by io.itemiono
