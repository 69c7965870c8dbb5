select ar.*, cu.custnames
  from jarhism ar
  left join jsacustm cu on cu.custno = ar.custno
 where ar.custno like :custno and ar.arym between :ar1ym and :ar2ym
 order by ar.custno, ar.arym
