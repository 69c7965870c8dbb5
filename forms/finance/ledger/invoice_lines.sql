select iv.*, id.pk_invod, id.invoitemname, id.invoqty, id.invounit, id.invoprice, id.invokg, id.kgprice,
       id.invoamt, id.invormk as itemrmk, id.invor1, id.invor2, id.invor3, cu.custnames, cu.custname
from jacinvom iv
join jacinvod id on id.invono = iv.invono
left join jsacustm cu on cu.custno = iv.custno
order by iv.invodt, iv.invono, id.crdt, id.pk_invod
