select part.*, cu.custnames
  from jsacuitemd part
  left join jsacustm cu on cu.custno = part.custno
 where part.itemno = :itemno
 order by part.custno
