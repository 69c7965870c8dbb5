select ma.*, cu.custnames
  from jinmad ma
  left join jsacustm cu on cu.custno = ma.custno
 where ma.mano = :mano
 order by ma.custno
