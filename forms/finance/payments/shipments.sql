-- Sales documents with what has been collected on them. The form builds the conditions.
-- Columns given as expressions are never written back: CUTAMT4 is stored under the row's lock.
select sm.shipno, sm.custno, sm.arym, sm.shipdt, sm.ttlntaramt, sm.texrate, sm.taxamt, sm.smrmk, sm.terms,
       sm.invono, sm.pdt1, coalesce(sm.cutamt4, 0) as cutamt4, coalesce(sm.io, 0) as io,
       coalesce(sm.shiptype, '') as shiptype, coalesce(sm.curr, '') as curr, coalesce(sm.hbno, '') as hbno,
       cu.custnames, cu.custname, cu.custcontact, cu.custtel1, cu.custfax1, cu.custadd, cu.custid, cu.custpay,
       cu.mtraratio, cu.cuarea, cu.salesname1, cu.apaccountname,
       (select sum(sd.shipqty) from jpkshipd sd where sd.shipno = sm.shipno) as ttlqty,
       (select sum(sd.shipkg) from jpkshipd sd where sd.shipno = sm.shipno) as ttlkg,
       (select sum(pd.checkamt + coalesce(pd.cashin, 0))
          from jpkshippayd pd where pd.shipno = sm.shipno) as ttlchkamt,
       (select sum(pd.payamt - pd.checkamt - coalesce(pd.cashin, 0))
          from jpkshippayd pd where pd.shipno = sm.shipno) as ttldiscountamt,
       (select sum(ar.aramt + ar.tax) from jarhism ar where ar.custno = sm.custno and ar.s_arym = -10) as selaramt,
       (select sum(pd.payamt)
          from jarhism ar left join jpkshippayd pd on pd.shipno = '[ARAPP]' || ar.ar_pk
         where ar.custno = sm.custno and ar.s_arym = -10 and pd.paytype = '銷貨收款') as ttlselpay,
       (select sum(o.ttlntaramt + o.taxamt - o.cutamt4) from jpkshipm o
         where o.custno = sm.custno and o.arym + 0 < :ar0ym and o.shiptype in ('OD', 'SA', 'SC')
           and iif(o.ttlntaramt + o.taxamt <> o.cutamt4, o.custno, null) = sm.custno -- index JPKSHIPM_UNPAID
           and not exists (select 1 from jarhisd rd where rd.ariormk = '[SHIPM]' || o.shipno)) as ttlsmunpay
  from jpkshipm sm
  left join jsacustm cu on cu.custno = sm.custno
 where 1 = 0
 order by sm.custno, sm.arym, sm.shipdt, sm.shipno
