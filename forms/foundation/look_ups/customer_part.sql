select cu.*, it.itname,
       (select same.itemno from jsaitemm same where same.itemno = cu.custpartno) as pmsameitemno
  from jsacuitemd cu
  left join jsaitemm it on it.itemno = cu.itemno
 where cu.custno = :custno and cu.custpartno = :custpartno
 order by cu.itemno
