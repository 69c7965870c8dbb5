select io.*, lot.lotplace, lot.pcname, it.itname
  from jinitemiom io
  join jinlotm lot on lot.lotno = io.lotno
  left join jsaitemm it on it.itemno = io.itemno
 where lot.lotno like :lotno
 order by io.lotno, io.iodt, io.itemiono
