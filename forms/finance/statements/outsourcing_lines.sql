select im.custno, im.apym, im.indt, im.wkinno, im.invono, im.invodt, od.orderno, il.wkno, il.itemno, it.itname,
       it.itunit, il.pcname, il.io, il.inqty as ioqty, il.inkg as iokg, il.newioqty, il.price, il.kgprice
  from jpcwkinm im
  join jpcwkind il on il.wkinno = im.wkinno
  left join jsaorderd od on od.ordsno = il.ordsno
  left join jsaitemm it on it.itemno = il.itemno
 where im.custno = :custno and im.apym between :ap1ym and :ap2ym
 order by im.indt, im.wkinno, il.pk_wkio
