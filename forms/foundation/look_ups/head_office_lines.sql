-- Runs on the head office's database. HEADERIO is -1 when the document is a return.
select sd.*, sm.shipdt, sm.smrmk, sm.terms, sm.invono, sm.pdt1, sm.curr, sm.ex_ratio, sm.io as headerio,
       it.itname, it.itsize, it.itemno2, it.itunit
  from jpkshipm sm
  join jpkshipd sd on sd.shipno = sm.shipno
  left join jsaitemm it on it.itemno = sd.itemno
 where sm.custno = :custno and sm.shipno = :shipno
 order by sd.shipsno
