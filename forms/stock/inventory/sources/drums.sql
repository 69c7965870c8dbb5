-- Drums that were booked by themselves, went out with an issue, or came back with a receipt.
select iodt, custno, iotype, refno, io, ctn1, ctn2, ctn3, ctn4
  from jinctniom
 where custno like :custno and iodt between :dt1 and :dt2
union all
select m.issudt, m.custno, '委外加工', m.wkissuno, -1, d.ctn1, d.ctn2, d.ctn3, d.ctn4
  from jpcwkissum m join jpcwkissud d on d.wkissuno = m.wkissuno
 where m.custno like :custno and m.issudt between :dt1 and :dt2
union all
select m.indt, m.custno, iif(m.iotype = 'R', '訂單入貨', '加工入貨'), m.wkinno, d.io, d.ctn1, d.ctn2, d.ctn3, d.ctn4
  from jpcwkinm m join jpcwkind d on d.wkinno = m.wkinno
 where m.custno like :custno and m.indt between :dt1 and :dt2
 order by 2, 1
