select d.*, cu.custnames, cu.custtype, cu.cunation, cu.custadd, cu.custadd2, cu.custadd3, cu.custemail,
       cu.custtel1, cu.custfax1, cu.custname
  from jsacustdtel d
  join jsacustm cu on cu.custno = d.custno
 where d.custno like :custno
   and coalesce(cu.custtype, '') like :custtype
   and coalesce(cu.cunation, '') like :cunation
   and d.teldt between :dt1 and :dt2
 order by d.custno, d.teldt, d.pk_custd
