select formname, helptxt
from jmishelp
where formname between '0' and 'A'
order by formname
