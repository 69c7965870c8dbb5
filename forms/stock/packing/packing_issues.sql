select pk.*, sm.shipdt, sm.eta, sm.pdt2
  from jpkissud pk
  join jpkshipm sm on sm.shipno = pk.shipno
 where pk.ordsno = :ordsno
 order by sm.shipdt, pk.pk_pkissud
