-- The lines received from outside processes in a period. The parameter group ITPCGROUP gives an item category
-- (PARAMS0) its process group (PARAMS1); the buyer is the employee who entered the issue.
select d.*, m.indt, m.custno, m.refno, m.apym, cu.custnames,
       it.itname, it.itsize, it.itemno2, it.platno, it.pc_itunit, lot.kgctner, lot.thisqty,
       (select max(g.params1) from jmisparad g
         where g.paramname starting with 'ITPCGROUP' and g.params0 = it.itemno2) as categorygroup,
       (select max(e.teamno) from jhrempm e where issued.cruser in (e.empno, e.empname)) as buyergroup
  from jpcwkind d
  join jpcwkinm m on m.wkinno = d.wkinno
  left join jsacustm cu on cu.custno = m.custno
  left join jsaitemm it on it.itemno = d.itemno
  left join jinlotm lot on lot.lotno = d.lotno
  left join jpcwkissud issued on issued.issusno = d.issusno
 where m.indt between :dt1 and :dt2
 order by m.indt, d.wkinno, d.pk_wkio
