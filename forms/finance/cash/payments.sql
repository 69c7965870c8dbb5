-- Receipts and payments, each with the partner and date of its goods document. The form builds the conditions.
select pd.*, cu.custnames || cast(sm.shipdt as varchar(10)) as shiprmk
  from jpkshippayd pd
  left join jpkshipm sm on sm.shipno = pd.shipno
  left join jsacustm cu on cu.custno = sm.custno
 where 1 = 0
 order by pd.paydt, pd.pk_shippay
