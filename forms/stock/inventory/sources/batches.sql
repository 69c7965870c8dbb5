select lot.*, it.itname, it.pc_itunit, cu.custnames, su.custnames as suppnames,
       (select max(wi.inwt) from jpcwkind wi where wi.wkno = lot.wkno and wi.lotno = lot.lotno) as maxinwt,
       (select max(io.wkissuno) from jinitemiom io
         where io.itemno = lot.itemno and io.io = 0 and io.lotno = lot.lotno) as lockiono
  from jinlotm lot
  left join jsaitemm it on it.itemno = lot.itemno
  left join jsacustm cu on cu.custno = lot.custno
  left join jsacustm su on su.custno = lot.suppno
 where coalesce(lot.wkno, '') like :wkno and coalesce(lot.flowno, '') like :flowno
   and coalesce(lot.pcname, '') like :pcname and lot.itemno like :itemno and lot.thisqty >= :minqty
 order by lot.pcname, lot.itemno, lot.wkno, lot.initdt desc
