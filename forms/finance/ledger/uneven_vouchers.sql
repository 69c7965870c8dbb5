select lm.legno, lm.legdt, lm.dtsno, lm.fintx, sum(ld.dbamt) as sumdb, sum(ld.cramt) as sumcr
from jaclegm lm
join jaclegd ld on ld.legno = lm.legno
where lm.legdt >= :legdt
group by lm.legno, lm.legdt, lm.dtsno, lm.fintx
having coalesce(sum(ld.dbamt), 0) <> coalesce(sum(ld.cramt), 0)
order by lm.legdt, lm.dtsno
