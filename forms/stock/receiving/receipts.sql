-- Receipts with their supplier. The form builds the conditions.
select sm.*,
       cu.custnames, cu.custname, cu.custpay, cu.custdate, cu.custtype, cu.mtraratio, cu.invotype, cu.apaccno,
       cu.custadd, cu.custdvadd, cu.custcontact, cu.custtel1, cu.custtel2, cu.custfax1, cu.custgsm, cu.custemail,
       cu.custid, cu.ctn1, cu.salesname1 as cusales, cu.salesname2, cu.custrem,
       (select max(lm.legdt) from jaclegd ld left join jaclegm lm on lm.legno = ld.legno
         where ld.fmiono = trim(iif(sm.shiptype = 'SU', 'ISSUIN:', 'PCHIN:')) || sm.shipno) as legdt
  from jpkshipm sm
  left join jsacustm cu on cu.custno = sm.custno
 where 1 = 0
 order by sm.shipdt, sm.shipno
