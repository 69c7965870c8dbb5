-- The assets with their depreciation before a period and within it.
select ap.*,
       (select sum(md.acudepvalue) from jacpropmndep md where md.propno = ap.propno and md.ym < :ym1) as depedamt,
       (select sum(md.acudepvalue) from jacpropmndep md
        where md.propno = ap.propno and md.ym between :ym1 and :ym2) as thisdepamt
from jacpropm ap
where ap.propno like :propno and ap.depno like :depno and coalesce(ap.accno, '') like :accno
order by ap.accno, ap.initdt, ap.propno
