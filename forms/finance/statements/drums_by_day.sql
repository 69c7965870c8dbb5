select ct.*, cu.custnames
  from jinctniom ct
  left join jsacustm cu on cu.custno = ct.custno
 where ct.custno like :custno and ct.iodt between :io1dt and :io2dt
 order by ct.custno, ct.iodt, ct.pk_ctnio
