-- Supplier settlements, with what has been paid on each. The form builds the conditions.
select ar.*, cu.custnames, cu.custname, cu.custadd, cu.custcontact, cu.custtel1, cu.custfax1, cu.custid,
       cu.apaccno, cu.apmonth, cu.apdate,
       coalesce((select sum(pd.payamt) from jpkshippayd pd
         where pd.shipno = '[APSUM]' || ar.ar_pk and pd.paytype = '進貨付款'), 0) as ttlpay,
       coalesce((select sum(pd.checkamt + pd.cashamt - pd.payamt) from jpkshippayd pd
         where pd.shipno = '[APSUM]' || ar.ar_pk and pd.paytype = '進貨付款'), 0) as ttldiscount
  from jarhism ar
  left join jsacustm cu on cu.custno = ar.custno
 where 1 = 0
 order by ar.madt, ar.custno, ar.ar_pk
