-- A purchase line of 0 stands for any.
select d.*, m.iodt, m.iotype, m.custno, m.whno, m.refno, cu.custnames, ma.maname, ma.masize, ma.maunit
  from jinmaiom m
  join jinmaiod d on d.maiono = m.maiono
  left join jinmam ma on ma.mano = d.mano
  left join jsacustm cu on cu.custno = m.custno
 where d.mano like :mano and coalesce(ma.maname, '') like :maname and m.iotype like :iotype
   and cast(:pchsno as integer) in (0, d.pchsno) and coalesce(d.modeno, '') like :modeno
   and coalesce(d.invqty, 0) >= :minqty
 order by m.iodt, d.maiosno
