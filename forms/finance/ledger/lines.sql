-- Voucher lines for every list that shows them; each list brings its own conditions and order.
select ld.*, lm.legdt, lm.dtsno, lm.fintx, lm.legmrmk, am.accname, am.blntype, cu.custname,
       (select max(ad.accdname) from jacaccd ad where ad.accno = ld.accno and ad.accdno = ld.accdno) as accdname,
       cast(0 as numeric(18,4)) as blnamt
from jaclegm lm
join jaclegd ld on ld.legno = lm.legno
left join jacaccm am on am.accno = ld.accno
left join jsacustm cu on cu.custno = ld.accdno
