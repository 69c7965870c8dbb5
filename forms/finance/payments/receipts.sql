-- Purchase and outsourcing receipts with what has been paid on them. The form builds the conditions.
-- Columns given as expressions are never written back: CUTAMT4 is stored under the row's lock.
select sm.shipno, sm.custno, sm.arym, sm.shipdt, sm.ttlntaramt, sm.texrate, sm.taxamt, sm.smrmk, sm.terms,
       sm.invono, sm.pdt1, coalesce(sm.cutamt4, 0) as cutamt4, coalesce(sm.io, 0) as io,
       coalesce(sm.shiptype, '') as shiptype, coalesce(sm.curr, '') as curr, coalesce(sm.shipfrom, '') as shipfrom,
       cu.custnames, cu.custname, cu.custcontact, cu.custtel1, cu.custfax1, cu.custadd, cu.custid, cu.custpay,
       cu.mtraratio, wh.custnames as whname
  from jpkshipm sm
  left join jsacustm cu on cu.custno = sm.custno
  left join jsacustm wh on wh.custno = sm.shipfrom
 where 1 = 0
 order by sm.custno, sm.arym, sm.shipdt, sm.shipno
