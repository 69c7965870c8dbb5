select rl.*, ma.maname, ma.masize
  from jinrlineiom rl
  left join jinmam ma on ma.mano = rl.mano
 where rl.iodt between :dt1 and :dt2
 order by rl.iodt, rl.pk_rlio
