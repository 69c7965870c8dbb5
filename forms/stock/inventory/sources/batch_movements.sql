select io.*, lot.thisqty, lot.pcname, it.itname, it.pc_itunit
  from jinitemiom io
  join jinlotm lot on lot.lotno = io.lotno
  left join jsaitemm it on it.itemno = io.itemno
 where io.lotno like :lotno
 order by io.lotno, io.iodt, io.itemiono
