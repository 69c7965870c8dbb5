select sm.custno, cu.custnames, sum(sm.ttlntaramt + sm.taxamt - sm.cutamt4) as ttlunpay
  from jpkshipm sm
  left join jsacustm cu on cu.custno = sm.custno
 where sm.custno like :custno and sm.arym between :ar1ym and :ar2ym and sm.shiptype = 'OD'
   and sm.ttlntaramt + sm.taxamt <> sm.cutamt4
 group by 1, 2
 order by 1
