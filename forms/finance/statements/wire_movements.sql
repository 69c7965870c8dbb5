-- The material that a customer has sent in (%1 is >) or that went to the customer (<).
select mm.custno, mm.iodt, mm.maiono, mm.iotype, mm.refno, md.mano, ma.maname, md.io, md.ioqty,
       md.iomtrakg, md.maprice, md.iormk
  from jinmaiom mm
  join jinmaiod md on md.maiono = mm.maiono
  left join jinmam ma on ma.mano = md.mano
 where mm.custno = :custno and mm.iodt between :io1dt and :io2dt and md.io %1 0
 order by mm.iodt, mm.maiono, md.maiosno
