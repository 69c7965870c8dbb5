-- Notes and accounts, payable or receivable, with what has been settled of each.
select ld.legno, ld.legsno, lm.legdt, lm.dtsno, ld.accno, ld.accdno, ld.accdno1, ld.accdno2, ld.dbamt, ld.cramt,
       ld.checkdt, ld.checkno, ld.legrmk,
       (select coalesce(sum(iif(ld.cramt > 0, sd.dbamt, sd.cramt)), 0) from jaclegd sd
        where sd.fromlegsno = ld.legsno) as payamt,
       (select first 1 ad.accdname from jacaccd ad where ad.accno = ld.accno and ad.accdno = ld.accdno
        order by ad.accdno1, ad.accdno2) as accdname,
       cu.custbankno, cu.custadd, cu.custname, cu.custckttl as ckttl,
       su.custbankno as suppbankno, su.custadd as suppadd, su.custname as suppname, su.custckttl as suppckttl
from jaclegm lm
join jaclegd ld on ld.legno = lm.legno
left join jsacustm cu on cu.custno = ld.accdno
left join jsacustm su on su.custno = ld.accdno1
