-- What was sent out for processing for an order line, and how much of it has come back.
select d.*, m.custno, m.issudt, cu.custnames, w.wkdesc1, w.wkdesc2,
       (select sum(i.inqty * i.io) from jpcwkind i where i.issusno = d.issusno) as inedqty,
       (select sum(i.inkg * i.io) from jpcwkind i where i.issusno = d.issusno) as inedkg
  from jpcwkissud d
  join jpcwkissum m on m.wkissuno = d.wkissuno
  left join jsacustm cu on cu.custno = m.custno
  left join jpcwkm w on w.wkno = d.wkno
 where d.ordsno = :ordsno
 order by d.pcname, m.issudt
