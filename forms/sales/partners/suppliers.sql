select cu.*
from jsacustm cu
where cu.custno like :custno
  and coalesce(cu.custnames, '') like :custnames
  and coalesce(cu.custpay, 0) >= :least_custpay
  and cu.custtype > '9'
order by cu.custno
