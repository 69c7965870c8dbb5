select d.*, m.iodt, m.iotype, m.custno, m.whno, m.refno, cu.custnames, ma.maname, ma.masize, ma.maunit
  from jinmaiom m
  join jinmaiod d on d.maiono = m.maiono
  left join jinmam ma on ma.mano = d.mano
  left join jsacustm cu on cu.custno = m.custno
 where (m.iotype = 'U' or m.iotype starting with 'S')
   and m.custno like :custno and m.iodt between :dt1 and :dt2
 order by m.custno, m.iodt, d.maiosno
