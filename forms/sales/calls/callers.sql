select cu.custno, cu.custname, cu.custnames, cu.custtel1, cu.custboss, cu.custcontact, cu.custadd
  from jsacustm cu
 where cu.custtel1 = :tel
union
select cu.custno, cu.custname, cu.custnames, cu.custtel1, cu.custboss, cu.custcontact, cu.custadd
  from jsacustdtel tel
  join jsacustm cu on cu.custno = tel.custno
 where tel.tp_cud = :tel
 order by 1
