-- By account, in one pass: the balance at the end of a period, and the period's debits and credits.
select ld.accno,
       sum(coalesce(ld.dbamt, 0) - coalesce(ld.cramt, 0)) as balance,
       sum(iif(lm.legdt >= :leg1dt, ld.dbamt, 0)) as sumdb,
       sum(iif(lm.legdt >= :leg1dt, ld.cramt, 0)) as sumcr
from jaclegm lm
-- The outer join makes the optimiser start from the vouchers; else it looks up the voucher of each line.
left join jaclegd ld on ld.legno = lm.legno
where lm.legdt <= :leg2dt and lm.fintx like :fintx
group by ld.accno
