-- By detail code of a range of accounts: the balance at the end of a period, and the period's debits and credits.
select ld.accno, ld.accdno, ld.accdno1, ld.accdno2,
       sum(coalesce(ld.dbamt, 0) - coalesce(ld.cramt, 0)) as balance,
       sum(iif(lm.legdt >= :leg1dt, ld.dbamt, 0)) as sumdb,
       sum(iif(lm.legdt >= :leg1dt, ld.cramt, 0)) as sumcr
from jaclegm lm
join jaclegd ld on ld.legno = lm.legno
where lm.legdt <= :leg2dt and lm.fintx like :fintx and lm.fintx not like :notfintx
  and ld.accno between :firstaccno and :lastaccno
group by ld.accno, ld.accdno, ld.accdno1, ld.accdno2
