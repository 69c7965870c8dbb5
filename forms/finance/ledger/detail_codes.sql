select ad.*, am.accname, am.blntype, am.acctype
from jacaccd ad
join jacaccm am on am.accno = ad.accno
order by ad.accno, ad.accdno, ad.accdno1, ad.accdno2
