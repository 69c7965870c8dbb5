-- What a supplier was paid for items of one size. A null plating stands for any.
select m.indt, m.wkinno, d.itemno, it.itsize, it.platno, d.pcname, d.inqty, d.inkg, d.price, d.kgprice
  from jpcwkinm m
  join jpcwkind d on d.wkinno = m.wkinno
  join jsaitemm it on it.itemno = d.itemno
 where m.custno = :custno and coalesce(it.itsize, '') = :itsize
   and coalesce(it.platno, '') = coalesce(cast(:platno as varchar(40)), it.platno, '')
   and m.indt between :dt1 and :dt2 and (d.price <> 0 or d.kgprice <> 0)
 order by m.indt desc, d.pk_wkio desc
