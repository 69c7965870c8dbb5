-- %1 is I for the invoices of a month, P for its payments.
select pd.*, ap.custno, ap.apym
  from japhism ap
  join jpkshippayd pd on pd.fk_str = ap.custno || ap.apym || '%1'
 where ap.custno like :custno and ap.apym = :apym
 order by ap.custno, pd.paydt
