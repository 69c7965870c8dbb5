-- The same by material.
select md.mano, ma.maname, sum(md.ioqty) as ttlqty, sum(md.iomtrakg) as ttlkg
  from jinmaiom mm
  join jinmaiod md on md.maiono = mm.maiono
  left join jinmam ma on ma.mano = md.mano
 where mm.custno = :custno and mm.iodt between :io1dt and :io2dt and md.io %1 0
 group by 1, 2
 order by 1
