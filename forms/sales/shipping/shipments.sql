-- Goods documents with their partner. The form builds the conditions.
select sm.*,
       cu.custnames, cu.custname, cu.custpay, cu.custdate, cu.custtype, cu.mtraratio, cu.invotype, cu.apdate,
       cu.custadd, cu.custdvadd, cu.custcontact, cu.custtel1, cu.custtel2, cu.custfax1, cu.custgsm, cu.custid,
       cu.ctn1, cu.salesname1 as cusales, cu.salesname2, cu.custrem,
       carrier.custnames as transername, carrier.custcontact as transcontace,
       (select max(lm.legdt) from jaclegd ld left join jaclegm lm on lm.legno = ld.legno
         where ld.fmiono = 'SASHIP:' || sm.shipno) as legdt,
       -- The IIF is the index JPKSHIPM_UNPAID; a database without it still has the one on CUSTNO.
       (select sum(o.ttlntaramt + o.taxamt - o.cutamt4) from jpkshipm o
         where o.custno = sm.custno and iif(o.ttlntaramt + o.taxamt <> o.cutamt4, o.custno, null) = sm.custno) as ttlunpay,
       (select sum(o.ttlntaramt + o.taxamt - o.cutamt4) from jpkshipm o
         where o.custno = sm.custno and o.arym + 0 = sm.arym
           and iif(o.ttlntaramt + o.taxamt <> o.cutamt4, o.custno, null) = sm.custno) as thisymunpay,
       (select max(cast(bill.madt as date) || '  單號' || bill.ar_pk)
          from jarhisd link left join jarhism bill on bill.ar_pk = link.ar_pk
         where link.ariormk = '[SHIPM]' || sm.shipno and link.ar_pk + 0 > 0) as arapplydt
  from jpkshipm sm
  left join jsacustm cu on cu.custno = sm.custno
  left join jsacustm carrier on carrier.custno = sm.transer
 where 1 = 0
 order by sm.shipdt, sm.shipno
