-- The lines of count sheets, which live in the same table, must not be edited or deleted from here.
select part.*, cu.custnames
  from jsacuitemd part
  left join jsacustm cu on cu.custno = part.custno
 where part.itemno = :itemno and coalesce(part.cuitno, '') not starting with '[ITQCHK]'
 order by part.custno
