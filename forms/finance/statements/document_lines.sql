select sd.*, od.serno, om.custpo, it.itname
  from jpkshipd sd
  left join jsaorderd od on od.ordsno = sd.ordsno
  left join jsaorderm om on om.orderno = od.orderno
  left join jsaitemm it on it.itemno = sd.itemno
 where sd.shipno = :shipno
 order by sd.itemno, sd.wkno
