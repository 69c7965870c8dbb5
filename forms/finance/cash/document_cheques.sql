-- The cheques recorded against goods documents. The form builds the conditions.
select pd.*, sm.shipdt, sm.arym, sm.custno, sm.smrmk, sm.shiptype, sm.ttlntaramt, sm.taxamt as shiptax,
       cu.custnames
  from jpkshippayd pd
  join jpkshipm sm on sm.shipno = pd.shipno
  left join jsacustm cu on cu.custno = sm.custno
 where 1 = 0
 order by sm.shiptype, pd.checkdt, pd.paydt, pd.pk_shippay
