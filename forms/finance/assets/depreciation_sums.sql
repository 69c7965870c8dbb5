-- The lines of a depreciation voucher: debits by expense account, credits by accumulated-depreciation account.
with months as (
    select ap.depaccno, coalesce(ap.depaccdno, '') as depaccdno, ap.craccno, md.acudepvalue
    from jacpropmndep md
    join jacpropm ap on ap.propno = md.propno
    where md.ym between :ym1 and :ym2
      and ap.propno like :propno and coalesce(ap.accno, '') like :accno
      and ap.depaccno like :depaccno and ap.depno like :depno
      and ap.craccno <> '' and ap.depaccno <> ''),
sums as (
    select depaccno, depaccdno, sum(acudepvalue) as dbamt, 0 as cramt from months group by depaccno, depaccdno
    union all
    select craccno, '', 0, sum(acudepvalue) from months group by craccno)
select s.depaccno, am.accname, s.depaccdno, s.dbamt, s.cramt
from sums s
left join jacaccm am on am.accno = s.depaccno
order by s.depaccno, s.depaccdno
