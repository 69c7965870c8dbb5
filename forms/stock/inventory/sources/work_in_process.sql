select wk.wkno, wk.itemno, it.itname, it.itsize, it.platno, wk.wkdesc1, wk.wkdesc2, lot.pcname,
       sum(lot.thisqty) as invqty, avg(lot.inwt) as avgwt
  from jpcwkm wk
  join jinlotm lot on lot.wkno = wk.wkno
  left join jsaitemm it on it.itemno = wk.itemno
 where wk.wkno like :wkno and lot.thisqty > 0
 group by wk.wkno, wk.itemno, it.itname, it.itsize, it.platno, wk.wkdesc1, wk.wkdesc2, lot.pcname
