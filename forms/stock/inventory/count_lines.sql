-- The lines of a count sheet live among the partners' part numbers.
select cd.*, it.itname, it.itsize, it.itemno2, it.itplace, it.itprice, it.itcost, it.itunit, it.itthisqty,
       it.descno as itdescno
  from jsacuitemd cd
  left join jsaitemm it on it.itemno = cd.itemno
 where cd.cuitno = :m_pk and cd.cdname = :idtype
 order by cd.placeno, it.itemno2, cd.itemno
