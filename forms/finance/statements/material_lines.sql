select mm.custno, mm.apym, mm.iodt, mm.maiono, mm.iotype, mm.invono, mm.invodt, md.mano, ma.maname, ma.maunit,
       md.io, md.ioqty, md.maprice, md.iormk
  from jinmaiom mm
  join jinmaiod md on md.maiono = mm.maiono
  left join jinmam ma on ma.mano = md.mano
 where mm.custno = :custno and mm.apym between :ap1ym and :ap2ym
 order by mm.iodt, mm.maiono, md.maiosno
