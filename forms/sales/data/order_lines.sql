-- Order lines of every kind, with what was shipped, received, made, packed and sent out against them.
-- Characters 3 to 16 of a timestamp are "YY-MM-DD hh:mm": the largest text that begins so is the latest event.
select od.ordsno, od.orderno, od.itemno, od.ordqty, od.ordfn, od.oddvdt, od.wkno, od.serno, od.dvadd, od.qcstate,
       od.qctoolno, od.ordkg, od.shipqty, od.pcbag, od.length0, od.ctnplt, od.ordprice, od.itmtra, od.wt2,
       od.odp1, od.odp2, od.odp3, od.odp4, od.odp5, od.nw, od.wu01mat, od.odsize, od.odrmk, od.unitctn,
       od.unit_itunit, od.itunit_unit,
       od.custitinfo01, od.custitinfo02, od.custitinfo03, od.custitinfo04, od.custitinfo05,
       od.custitinfo06, od.custitinfo07, od.custitinfo08, od.custitinfo09, od.custitinfo10,
       od.pkitemadd02, od.ordunit, od.spmk1, od.spmk2, od.ctnmtra, od.pltmtra, od.boxmtra, od.bagmtra, od.pkrmk,
       od.odtype, od.descno, od.qcdt, od.qcemp, od.odwkdt, od.wkdesc1, od.wkdesc2, od.pcbox, od.custpartno,
       od.odlockqty, od.pkmano1, od.pkmano2, od.pkmano3, od.pkmano4, od.pkmano5, od.odpddt5, od.odfndt, od.badqty,
       od.pictno as odpictno, od.itlength as oditlength, od.length0 as odlength0, od.mtradia as odmtradia,

       -- A packing order keeps its prices per kg, box, thousand pieces, carton and bag in these columns.
       od.itlength as kgprice, od.length0 as boxprice, od.mtradia as mpcprice, od.ordprice as ctnprice,
       od.odp3 as bagprice,

       om.custno, om.curr, om.dest, om.sm_t1, om.ex_ratio, om.smcno, om.smcno as carno, om.omcucontact,
       om.omplandvdt, om.sm1, om.dvrmk, om.sm3, om.salesname, om.ordtype, om.omrmk, om.terms, om.orderdt,
       om.custpo, om.om4no,
       cu.cublob, cu.custfax2, cu.custnames, cu.custdvadd, cu.custadd, cu.salesname1 as cusales,
       pm.itemno2, pm.itsize, pm.itunit, pm.t_length, pm.itmark, pm.sheet_x, pm.sheet_x as lotqty,
       pm.sheet_y as lotkg, pm.ctnplt as pmctnplt, pm.platno, pm.itname, pm.h_type, pm.p_type,
       pm.descno as pmdescno, pm.mtradia as pmmtradia, pm.pictno, pm.itprice, pm.itcost, pm.lastincost, pm.swsize,
       pm.wt1, pm.wt3, pm.pc_itunit, pm.mano, pm.itrmk, pm.itmtra as pmitmtra, pm.unitctn as pmunitctn,
       cast(od.ordqty * pm.wt1 as numeric(18,4)) as ordkg_pmwt1,
       (select p.custnames from jsacustm p where p.custno = od.wkno) as pjname,

       -- Packing materials, the line's and the item's.
       (select maname from jinmam where mano = od.pltmtra) as pltname,
       (select maname from jinmam where mano = od.ctnmtra) as ctnname,
       (select maname from jinmam where mano = od.boxmtra) as boxname,
       (select maname from jinmam where mano = od.bagmtra) as bagname,
       (select maname from jinmam where mano = od.pkmano1) as pkmaname,
       (select maname from jinmam where mano = od.pkmano2) as pk2maname,
       (select maname from jinmam where mano = pm.pltmtra) as pmpltname,
       (select maname from jinmam where mano = pm.ctnmtra) as pmctnname,
       (select maname from jinmam where mano = pm.boxmtra) as pmboxname,
       (select maname from jinmam where mano = pm.bagmtra) as pmbagname,
       (select maname from jinmam where mano = pm.pkmano1) as pmpkmaname,
       (select wt from jinmam where mano = od.ctnmtra) as mawt,

       -- Packed stock.
       (select sum(l.thisqty) from jinlotm l
         where l.itemno = nullif(od.itemno, '') and l.thisqty > 0 and l.pcname like '%包裝%') as lminvqty,
       (select max(l.lotplace) from jinlotm l
         where l.itemno = nullif(od.itemno, '') and l.thisqty > 0 and l.pcname like '%包裝%') as lotplace,
       (select sum(i.inqty * i.io) from jpcwkind i
         where i.ordsno = nullif(od.ordsno, 0) and i.pcname = 'PK成品') as pkinqty,
       (select sum(i.inkg * i.io) from jpcwkind i
         where i.ordsno = nullif(od.ordsno, 0) and i.pcname = 'PK成品') as inkg,
       (select cast(sum(coalesce(i.unitctn * i.fnctn, 0) + coalesce(i.lastunit, 0)) as numeric(18,4))
          from jpkissud i where i.ordsno = nullif(od.ordsno, 0)) as pkissufnqty,

       -- Goods documents. A line's IO is 1 out of stock and -1 into it.
       (select sum(d.shipqty * d.io) from jpkshipd d where d.ordsno = nullif(od.ordsno, 0)) as shipedqty,
       (select sum(d.shipkg * d.io) from jpkshipd d where d.ordsno = nullif(od.ordsno, 0)) as shipedkg,
       (select sum(d.v1 * d.io) from jpkshipd d where d.ordsno = nullif(od.ordsno, 0)) as shipedpc,
       (select max(d.wt) from jpkshipd d where d.ordsno = nullif(od.ordsno, 0)) as shipwt,
       (select max(m.shipdt || '#' || m.shipno) from jpkshipd d left join jpkshipm m on m.shipno = d.shipno
         where d.ordsno = nullif(od.ordsno, 0)) as shipeddt,
       (select sum(d.shipkg * d.io) from jpkshipd d
         where d.ordsno = nullif(od.ordsno, 0)
           and exists (select 1 from jpkshipm m where m.shipno = d.shipno)) as documentkg,

       -- What was agreed with this customer.
       (select max(c.pictno) from jsaitemdcust c
         where c.itemno = od.itemno and c.custno = om.custno and c.custpartno = od.custpartno) as cupictno,
       (select max(c.unitctn) from jsaitemdcust c where c.itemno = od.itemno and c.custno = om.custno) as cuunitctn,
       (select max(c.cupknw) from jsaitemdcust c where c.itemno = od.itemno and c.custno = om.custno) as cupknw,
       (select max(c.cupkgw) from jsaitemdcust c
         where c.itemno = od.itemno and c.custno = om.custno and c.custpartno = od.custpartno
           and c.cupkgw <> 0 and c.cruser is distinct from 'TRIGER') as cupkgw,
       (select max(c.saprice) from jsaitemdcust c where c.itemno = od.itemno and c.custno = om.custno) as cuprice,
       (select max(p.dt_e || '$' || p.cuprice) from jsacuitprice p
         where p.custno = om.custno and p.itemno = od.itemno and p.dt_e >= od.oddvdt
           and p.wkdesc2 starting with '[CUPRICE]') as dt_price,
       -- Walking back to the last day with this part spares reading two years of shipments for every line.
       (select first 1
               (select max(m.shipdt || '$' || d.shipprice) from jpkshipm m
                  left join jpkshipd d on d.shipno = m.shipno
                 where m.custno = latest.custno and m.shipdt = latest.shipdt and m.io = 1
                   and d.custpartno = od.custpartno)
          from jpkshipm latest
         where latest.custno = om.custno and latest.shipdt between om.orderdt - 700 and om.orderdt - 1
           and latest.io = 1
           and exists (select 1 from jpkshipd d
                        where d.shipno = latest.shipno and d.custpartno = od.custpartno and d.shipprice is not null)
         order by latest.custno desc, latest.shipdt desc) as lastshipprice,

       -- The line's work orders.
       (select sum(w.wkqty) from jpcwkm w where w.ordsno = nullif(od.ordsno, 0)) as wkqty,
       (select min(p.fnqty) from jpcwkm w left join jpcwkpcd p on p.wkno = w.wkno
         where w.ordsno = nullif(od.ordsno, 0) and p.pcname like '%包裝%') as pkfnqty,
       (select sum(i.ioqty) from jpcwkm w left join jinitemiom i on i.wkissuno = '[WK]' || w.wkno
         where w.ordsno = nullif(od.ordsno, 0)) as wkioqty,
       (select max(i.cruser) from jpcwkm w left join jinitemiom i on i.wkissuno = '[WK]' || w.wkno
         where w.ordsno = nullif(od.ordsno, 0)) as wkiouser,
       (select max(p.dt_s) from jpcwkm w left join jpcprod p on p.wkno = w.wkno
         where w.ordsno = nullif(od.ordsno, 0)) as maxdt_s,
       (select min(a.wkno) || ' ' || max(a.wkno) from jpcwkassignd a
         where a.fk_int = nullif(od.ordsno, 0) and a.assigntype = '訂單配置') as asgwkno,
       (select min(s.custnames) from jpcwkm w
          left join jpcwkissud d on d.wkno = w.wkno
          left join jpcwkissum m on m.wkissuno = d.wkissuno
          left join jsacustm s on s.custno = m.custno
         where w.ordsno = nullif(od.ordsno, 0) and d.pcname = 'B0打頭') as cc_supp_b0,
       (select min(s.custnames) from jpcwkm w
          left join jpcwkissud d on d.wkno = w.wkno
          left join jpcwkissum m on m.wkissuno = d.wkissuno
          left join jsacustm s on s.custno = m.custno
         where w.ordsno = nullif(od.ordsno, 0) and d.pcname starting with 'A') as cc_supp_a,

       -- The latest step of each sort.
       (select max(substring(p.dt_e from 3 for 14) || ' ' || coalesce(p.pcname, '')) from jpcordpcd p
         where p.ordsno = nullif(od.ordsno, 0) and p.dt_e <> date '8888-08-08') as maxodpcd,
       (select max(substring(p.dt_s from 3 for 14) || '-->' || substring(p.dt_e from 3 for 14) || ' '
                   || coalesce(p.pcname, '')) from jpcprod p
         where p.pk_pcname = nullif(od.ordsno, 0) and p.dt_e <> date '8888-08-08') as maxprd,
       (select sum(p.errqty) from jpcprod p where p.pk_pcname = nullif(od.ordsno, 0)) as ngqty_prd,
       (select max(substring(o.crdt from 3 for 14) || ' ' || coalesce(o.itmtra, '')) from jsaorderd o
          left join jsaorderm m on m.orderno = o.orderno
         where o.odp5 = nullif(od.ordsno, 0) and m.ordtype = 'SU') as ps_issu,
       (select max(substring(d.crdt from 3 for 14) || ' ' || coalesce(o.itmtra, '')) from jsaorderd o
          left join jsaorderm m on m.orderno = o.orderno
          left join jpkshipd d on d.ordsno = o.ordsno
          left join jpkshipm receipt on receipt.shipno = d.shipno
         where o.odp5 = nullif(od.ordsno, 0) and m.ordtype = 'SU' and receipt.shiptype = 'SU') as ps_issuin,

       -- The line from which this one was handed over, and more of it when that is a sales order's.
       src.orderno || '-' || src.serno as initordno,
       srcm.custno as initordcuno,
       sale.custno as od_custno,
       sale.custpo as od_custpo,
       iif(sale.orderno is null, null, src.oddvdt) as od_oddvdt,
       sale.orderno as od_orderno,
       iif(sale.orderno is null, null, src.itemno) as od_itemno,
       sale.custno as srcordcustno,
       (select p.custnames from jsacustm p where p.custno = sale.custno) as srcordcustnames
  from jsaorderd od
  join jsaorderm om on om.orderno = od.orderno
  left join jsacustm cu on cu.custno = om.custno
  left join jsaitemm pm on pm.itemno = od.itemno
  left join jsaorderd src on src.ordsno = nullif(od.odp5, 0)
  left join jsaorderm srcm on srcm.orderno = src.orderno
  left join jsaorderm sale on sale.orderno = src.orderno and sale.ordtype = 'OD'
 where 1 = 0
 order by om.custno, od.orderno, od.serno, od.itemno
