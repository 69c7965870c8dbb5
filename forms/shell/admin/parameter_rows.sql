select *
from jmisparad
where paramname = :paramname
order by params0, params1, params2, params3, cast(substring(params4 from 1 for 250) as varchar(250))
