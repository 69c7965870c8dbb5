-- By account: the balance at the end of a period, and the period's debits and credits. The days before the
-- period and the period itself are summed apart, each in one pass over its own range of days, so that no line
-- is asked which side of the start it lies on; the caller adds the two balances.
select ld.accno,
       coalesce(sum(ld.dbamt), 0) - coalesce(sum(ld.cramt), 0) as balance,
       0 as sumdb,
       0 as sumcr
from jaclegm lm
-- "+ 0" makes the optimiser start from the vouchers whatever the statistics say; else it may look up the
-- voucher of each line.
join jaclegd ld on ld.legno = lm.legno + 0
where lm.legdt < :leg1dt and lm.fintx like :fintx
group by ld.accno
union all
select ld.accno,
       coalesce(sum(ld.dbamt), 0) - coalesce(sum(ld.cramt), 0),
       sum(ld.dbamt),
       sum(ld.cramt)
from jaclegm lm
join jaclegd ld on ld.legno = lm.legno + 0
where lm.legdt between :leg1dt and :leg2dt and lm.fintx like :fintx
group by ld.accno
