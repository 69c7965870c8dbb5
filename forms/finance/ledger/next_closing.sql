-- The first voucher after a date that has a line on the account of the period's profit and loss.
select first 1 gm.legdt
from jaclegd gd
join jaclegm gm on gm.legno = gd.legno
where gd.accno = :GsThisIncom and gm.legdt + 0 > :legdt
order by gm.legdt + 0 -- "+ 0": start from the account's few lines, not from the dates
