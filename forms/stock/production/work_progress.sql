-- What the shop floor has reported for each process of a work order.
select wk.wkno, wk.itemno, wk.wkqty, pd.pcname,
       sum(pd.pdqty) as ttlpdqty, sum(pd.pdkg) as ttlpdkg, sum(pd.errqty) as ttlerrqty, sum(pd.prodmin) as ttlmin
  from jpcwkm wk
  join jpcprod pd on pd.wkno = wk.wkno
 where wk.wkno like :wkno
 group by wk.wkno, wk.itemno, wk.wkqty, pd.pcname
 order by wk.wkno, min(pd.dt_s)
