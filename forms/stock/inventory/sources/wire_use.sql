select rl.*, ma.maname, ma.masize
  from jinrlineiom rl
  left join jinmam ma on ma.mano = rl.mano
 where rl.wkno like :wkno
 order by rl.wkno, rl.iodt, rl.pk_rlio
