select sd.*, sm.shipdt, sm.custno, cu.custnames, od.ordqty as wkqty, od.ordprice as qtyprice
  from jpkshipm sm
  join jpkshipd sd on sd.shipno = sm.shipno
  left join jsaorderd od on od.ordsno = sd.ordsno
  left join jsacustm cu on cu.custno = sm.custno
 where sm.shipdt between :ship1dt and :ship2dt and sm.custno like :custno and sd.itemno like :itemno
 order by sm.shipdt, sm.shipno, sd.sdserno
