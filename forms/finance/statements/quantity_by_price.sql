select od.ordprice as qtyprice, sum(od.ordqty * sm.io) as wkqty
  from jpkshipm sm
  join jpkshipd sd on sd.shipno = sm.shipno
  join jsaorderd od on od.ordsno = sd.ordsno
 where sm.custno = :custno and sm.arym = :arym
 group by 1
 order by 1
