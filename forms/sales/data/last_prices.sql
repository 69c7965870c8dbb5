-- The prices of an item in a partner's orders and goods documents, the latest first.
select om.orderdt, od.ordsno, od.ordprice, od.ordprice as kgprice, od.ordunit
  from jsaorderm om
  join jsaorderd od on od.orderno = om.orderno
 where od.itemno = :itemno and om.custno = :custno and om.orderdt > :since
   and coalesce(od.itmtra, '') like :material and od.ordprice > 0
union all
select sm.shipdt, sd.shipsno, sd.shipprice, sd.kgprice, sd.shipunit
  from jpkshipm sm
  join jpkshipd sd on sd.shipno = sm.shipno
 where sd.itemno = :itemno and sm.custno = :custno and sm.shipdt > :since
   and coalesce(sd.ctnername, '') like :material and coalesce(sd.shipprice, 0) + coalesce(sd.kgprice, 0) > 0
 order by 1 desc, 2 desc
