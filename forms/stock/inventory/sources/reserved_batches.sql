-- What is reserved of each batch in stock of an item's components.
select io.lotno, sum(io.ioqty) as lockqty, sum(io.iokg) as lockkg
  from jinitemiom io
  join jinlotm lot on lot.lotno = io.lotno
 where io.io = 0 and lot.thisqty > 0
   and lot.itemno in (select bom.subitemno from jpcitpcnamed bom where bom.itemno = :itemno)
 group by io.lotno
