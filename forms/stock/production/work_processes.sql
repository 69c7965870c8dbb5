select pc.*, it.itname, it.itsize
  from jpcwkpcd pc
  left join jsaitemm it on it.itemno = pc.wkitemno
 where pc.wkno = :wkno
 order by pc.wkpcsno
