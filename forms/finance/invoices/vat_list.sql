select sm.shipdt, sm.invono, sm.pdt1, sm.shiptype, sm.ttlntaramt,
       iif(sm.shiptype = 'OD', sm.taxamt, null) as outtax, iif(sm.shiptype = 'PI', sm.taxamt, null) as intax,
       sm.arym, sm.custno, sm.smrmk, cu.custnames
  from jpkshipm sm
  left join jsacustm cu on cu.custno = sm.custno
 where sm.pdt1 between :invo1dt and :invo2dt and sm.taxamt <> 0 and sm.shiptype like :shiptype
 order by sm.shiptype, sm.pdt1, sm.invono
