select lot.*, w.p_type as wmrev
  from jinlotm lot
  left join jpcwkm w on w.wkno = lot.wkno
 where lot.itemno = :itemno and coalesce(lot.pcname, '') like :pcname and lot.thisqty > 0
 order by lot.initdt desc
