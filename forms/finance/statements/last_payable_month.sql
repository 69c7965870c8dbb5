select cu.custno, cu.custnames, cu.custpay,
       (select max(ap.apym) from japhism ap where ap.custno = cu.custno and ap.apym < :apym) as lastym
  from jsacustm cu
 where cu.custno like :custno and cu.custpay > 0
   and exists (select 1 from jpcwkinm im join jpcwkind il on il.wkinno = im.wkinno
                where im.custno = cu.custno and im.apym = :apym and (il.price <> 0 or il.kgprice <> 0))
 order by cu.custno
