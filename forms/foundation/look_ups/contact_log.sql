select d.*, cu.custnames, cu.custname, cu.custtype, cu.cunation, cu.custtel1, cu.custfax1, cu.custemail,
       cu.custadd, cu.custadd2, cu.custadd3
  from jsacustdtel d
  join jsacustm cu on cu.custno = d.custno
 where 1 = 0
 order by d.custno, d.teldt
