-- SORTORDER puts debits first. BLNLEGDT is the date on which the line was first settled.
select iif(ld.cramt <> 0, 1, 0) as sortorder, ld.*, am.accname, cu.custnames, cu.custname, cu.custid,
       (select max(ad.accdname) from jacaccd ad where ad.accno = ld.accno and ad.accdno = ld.accdno) as accdname,
       (select min(sm.legdt) from jaclegd sd join jaclegm sm on sm.legno = sd.legno
        where sd.fromlegsno = ld.legsno) as blnlegdt
from jaclegd ld
left join jacaccm am on am.accno = ld.accno
left join jsacustm cu on cu.custno = ld.accdno
where ld.legno = :legno and ld.legno <> 0
order by 1, ld.legsno
