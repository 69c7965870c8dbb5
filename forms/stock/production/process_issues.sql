-- The lines issued to outside processes in a period.
select d.*, m.issudt, m.custno, supplier.custnames, customer.custno as forcustno, customer.custnames as forcustnames,
       it.itname, it.itsize, it.itunit, it.itthisqty,
       (select sum(r.io * r.inqty) from jpcwkind r where r.issusno = d.issusno) as inqty,
       (select sum(r.io * r.inkg) from jpcwkind r where r.issusno = d.issusno) as inkg,
       (select sum(io.ioqty) from jinitemiom io
         where io.itemno = d.itemno and io.io = 0 and coalesce(io.iormk, '') not starting with 'BE報廢') as lockqty
  from jpcwkissud d
  join jpcwkissum m on m.wkissuno = d.wkissuno
  left join jsacustm supplier on supplier.custno = m.custno
  left join jsaitemm it on it.itemno = d.itemno
  left join jpcwkm wk on wk.wkno = d.wkno
  left join jsaorderd od on od.ordsno = coalesce(nullif(d.ordsno, 0), wk.ordsno)
  left join jsaorderm om on om.orderno = od.orderno
  left join jsacustm customer on customer.custno = coalesce(nullif(om.custno, ''), wk.custno)
 where m.issudt between :dt1 and :dt2
 order by m.issudt, d.wkissuno, d.issusno
