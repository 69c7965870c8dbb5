-- Goods documents that wait for a billing or settlement. The form builds the conditions.
select sm.shipno, sm.custno, cu.custnames, cu.invotype, sm.arym, sm.shipdt, sm.ttlntaramt, sm.taxamt, sm.texrate,
       sm.terms, sm.invono, sm.pdt1, sm.io, sm.smrmk, sm.transer, sm.curr, sm.hbno
  from jpkshipm sm
  left join jsacustm cu on cu.custno = sm.custno
 where 1 = 0
 order by sm.custno, sm.arym, sm.shipdt, sm.shipno
