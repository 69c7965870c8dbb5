-- Customer billings, with what has been paid on each and on the customer's earlier ones.
select ar.*, cu.custnames, cu.custname, cu.custadd, cu.custcontact, cu.custtel1, cu.custfax1, cu.custid,
       cu.mtradt, cu.custpay, cu.invotype,
       coalesce((select sum(pd.payamt) from jpkshippayd pd
         where pd.shipno = '[ARAPP]' || ar.ar_pk and pd.paytype = '銷貨收款'), 0) as ttlpay,
       coalesce((select sum(pd.checkamt + pd.cashin - pd.payamt) from jpkshippayd pd
         where pd.shipno = '[ARAPP]' || ar.ar_pk and pd.paytype = '銷貨收款'), 0) as ttldiscount,
       coalesce((select sum(b.aramt + b.tax) from jarhism b
         where b.custno = ar.custno and b.s_arym = -10 and b.ar_pk + 0 < ar.ar_pk), 0) as selaramt,
       coalesce((select sum(pd.payamt) from jarhism b left join jpkshippayd pd on pd.shipno = '[ARAPP]' || b.ar_pk
         where b.custno = ar.custno and b.s_arym = -10 and b.ar_pk + 0 < ar.ar_pk
           and pd.paytype = '銷貨收款'), 0) as ttlselpay,
       (select max(lm.legdt) from jaclegd ld left join jaclegm lm on lm.legno = ld.legno
         where ld.fmiono = 'SHIPAPP:' || ar.custno and ld.fmiopk = ar.ar_pk) as legdt
  from jarhism ar
  left join jsacustm cu on cu.custno = ar.custno
 where ar.custno like :custno and ar.madt between :ma1dt and :ma2dt and ar.s_arym = -10
 order by ar.madt, ar.custno, ar.ar_pk
