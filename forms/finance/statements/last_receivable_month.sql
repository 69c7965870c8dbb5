select cu.custno, cu.custnames, cu.custpay,
       (select max(ar.arym) from jarhism ar
         where ar.custno = cu.custno and ar.arym > 0 and ar.arym < :arym) as lastym
  from jsacustm cu
 where cu.custno like :custno and cu.custpay > 0
   and exists (select 1 from jpkshipm sm join jpkshipd sd on sd.shipno = sm.shipno
                where sm.custno = cu.custno and sm.arym = :arym and (sd.shipprice <> 0 or sd.kgprice <> 0))
 order by cu.custno
