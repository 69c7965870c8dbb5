select d.mano, ma.maname, d.maserno,
       sum(iif(d.io = 1, d.ioqty, 0)) as inqty, sum(iif(d.io = -1, d.ioqty, 0)) as usedqty
  from jinmaiom m
  join jinmaiod d on d.maiono = m.maiono
  left join jinmam ma on ma.mano = d.mano
 where d.mano like :mano
 group by d.mano, ma.maname, d.maserno
