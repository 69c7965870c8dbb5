-- The form builds the conditions from its search page.
select cu.*
from jsacustm cu
where cu.custtype between '0' and '9'
order by cu.custno
