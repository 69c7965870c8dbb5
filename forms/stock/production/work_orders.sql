select wk.*, it.itname, it.itsize, it.itunit, cu.custnames
  from jpcwkm wk
  left join jsaitemm it on it.itemno = wk.itemno
  left join jsacustm cu on cu.custno = wk.custno
 where wk.wkno like :wkno
 order by wk.wkno
