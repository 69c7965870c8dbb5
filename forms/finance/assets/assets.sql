-- TTLDEPAMT is the whole schedule, DEPAMT the schedule up to a month.
select ap.*, su.custnames as suppname, su.custtel1 as supptel,
       (select sum(md.acudepvalue) from jacpropmndep md where md.propno = ap.propno) as ttldepamt,
       (select sum(md.acudepvalue) from jacpropmndep md where md.propno = ap.propno and md.ym <= :depym) as depamt
from jacpropm ap
left join jsacustm su on su.custno = ap.supp
order by ap.accno, ap.initdt, ap.propno
