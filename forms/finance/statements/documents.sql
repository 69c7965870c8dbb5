-- A link limit of 1 leaves out the documents that stand in a billing or settlement.
select sm.*, cu.custnames
  from jpkshipm sm
  left join jsacustm cu on cu.custno = sm.custno
 where sm.custno like :custno and sm.arym between :ar1ym and :ar2ym
   and sm.shipdt between :ship1dt and :ship2dt and sm.shiptype like :shiptype
   and (select count(*) from jarhisd rd where rd.fk_str = sm.shipno) < :linklimit
 order by sm.custno, sm.arym, sm.shipdt, sm.shipno
