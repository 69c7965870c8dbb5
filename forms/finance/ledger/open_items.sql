-- Lines that the lines linked to them, up to a cut-off date and in some books, have not settled in full.
select ld.legno, ld.legsno, lm.legdt, lm.dtsno, lm.fintx, ld.accno, am.accname, ld.accdno, ld.accdno1, ld.accdno2,
       ld.legrmk, ld.dbamt, ld.cramt, ld.legcurr, ld.legexrate, ld.dbcurr, ld.crcurr, ld.checkdt, ld.checkno,
       sum(iif(sm.legno is null, 0, sd.dbamt)) as sumdb,
       sum(iif(sm.legno is null, 0, sd.cramt)) as sumcr,
       sum(iif(sm.legno is null, 0, sd.dbcurr)) as sumcurrdb,
       sum(iif(sm.legno is null, 0, sd.crcurr)) as sumcurrcr
from jaclegm lm
join jaclegd ld on ld.legno = lm.legno
left join jacaccm am on am.accno = ld.accno
left join jaclegd sd on sd.fromlegsno = ld.legsno
left join jaclegm sm on sm.legno = sd.legno and sm.legdt <= :leg3dt and sm.fintx like :settlebook
group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19
having count(sm.legno) = 0
    or ld.dbamt > sum(iif(sm.legno is null, 0, sd.cramt))
    or ld.cramt > sum(iif(sm.legno is null, 0, sd.dbamt))
order by 3, 4, 6, 8, 9, 10, 2
