select am.*, iif(exists (select 1 from jaclegd ld where ld.accno = am.accno), 'Y', 'N') as legexist
from jacaccm am
where am.accno like :accno and coalesce(am.accname, '') like :accname
order by am.accno
