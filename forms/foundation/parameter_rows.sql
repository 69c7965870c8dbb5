select *
from jmisparad
where paramname not like 'EVEN%' and paramname <> 'QRD'
order by params1, params0, params2, params3
