-- An order line's own receipts, and the receipts and outside issues of its work orders.
select * from (
    select 'A訂單入貨' as intype, m.wkinno as iono, m.indt, d.lotplace, m.custno, cu.custnames, d.pcname, d.lotno,
           d.inkg * d.io as iokg, d.price, d.kgprice, d.inqty * d.io as ioqty, d.ctn1, d.ctn2, d.ctn3, d.ctn4, d.inwt
      from jpcwkind d
      join jpcwkinm m on m.wkinno = d.wkinno
      left join jsacustm cu on cu.custno = m.custno
     where d.ordsno = :ordsno and m.iotype = 'R'
    union all
    select 'B加工入貨', m.wkinno, m.indt, m.custno, m.custno, cu.custnames, d.pcname, d.lotno,
           d.inkg * d.io, d.price, d.kgprice, d.inqty * d.io, d.ctn1, d.ctn2, d.ctn3, d.ctn4, d.inwt
      from jpcwkm wk
      join jpcwkind d on d.wkno = wk.wkno
      join jpcwkinm m on m.wkinno = d.wkinno
      left join jsacustm cu on cu.custno = m.custno
     where wk.ordsno = :ordsno and m.iotype = 'W'
    union all
    select 'C委外加工', m.wkissuno, m.issudt, m.custno, m.custno, cu.custnames, d.pcname, '',
           d.issukg, d.price, d.kgprice, d.issuqty, d.ctn1, d.ctn2, d.ctn3, d.ctn4, d.issuwt
      from jpcwkm wk
      join jpcwkissud d on d.wkno = wk.wkno
      join jpcwkissum m on m.wkissuno = d.wkissuno
      left join jsacustm cu on cu.custno = m.custno
     where wk.ordsno = :ordsno)
 order by intype, indt
