select lot.*, it.itname, it.itsize, it.platno, it.itunit, it.pc_itunit, wk.wkdesc1, wk.wkdesc2
  from jinlotm lot
  left join jsaitemm it on it.itemno = lot.itemno
  left join jpcwkm wk on wk.wkno = lot.wkno
 where lot.itemno like :itemno and lot.thisqty > 0
 order by lot.itemno, lot.initdt
