-- Payments beside the figures of their documents. The collection form replaces the conditions.
select ar.custno, ar.arym, ar.shipno, pd.paydt, pd.payamt, pd.checkamt, pd.cashin, pd.check_pay, pd.cashamt,
       pd.checkbank, pd.checkno, pd.checkdt, pd.checkcrldt, pd.checkrmk, pd.resrvdt, pd.payrmk, pd.paytype,
       cu.custnames, ar.shipdt, ar.ttlntaramt, ar.taxamt, ar.cutamt4, ar.invono
  from jpkshippayd pd
  join jpkshipm ar on ar.shipno = pd.shipno
  left join jsacustm cu on cu.custno = ar.custno
 where ar.custno like :custno
   and pd.paydt between :pay1dt and :pay2dt
   and pd.checkdt between :chk1dt and :chk2dt
   and coalesce(ar.invono, '') like :invono
   and ar.shiptype like 'P%'
 order by 1, 2, 3, 4
