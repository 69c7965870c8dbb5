select * from jsaitemm
 where itthisqty > 0 and itemno like :itemno and itemno2 like :itemno2
 order by itemno2, itemno
