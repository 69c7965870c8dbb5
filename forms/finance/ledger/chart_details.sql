select ad.*,
       iif(exists (select 1 from jaclegd ld where ld.accno = ad.accno and ld.accdno = ad.accdno), 'Y', 'N')
           as legexist
from jacaccd ad
where ad.accno = :accno
order by ad.accdno, ad.accdno1, ad.accdno2
