-- Each account that can be posted to, followed by its detail codes.
select am.accno, am.accname, am.blntype, ad.accdno, ad.accdname, ad.accdno1, ad.accdno2
from jacaccm am
join jacaccd ad on ad.accno = am.accno
where coalesce(am.cruser, '') <> 'N'
union all
select am.accno, am.accname, am.blntype, '', '', '', ''
from jacaccm am
where coalesce(am.cruser, '') <> 'N' and am.accno not like '%Z' and am.accno not like '%C'
order by 1, 4, 6, 7
