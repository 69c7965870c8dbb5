select md.*, ap.propname, ap.depaccno, ap.depaccdno
from jacpropmndep md
join jacpropm ap on ap.propno = md.propno
where md.ym between :ym1 and :ym2 and ap.propno like :propno and coalesce(ap.accno, '') like :accno
order by md.propno, md.ym
