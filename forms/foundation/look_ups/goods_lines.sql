-- Goods-document lines. IO is the line's: 1 out of stock, -1 into it.
select sd.*,
       sm.shipdt, sm.custno, sm.shiptype, sm.arym, sm.curr, sm.ex_ratio, sm.terms, sm.texrate, sm.invono, sm.pdt1,
       sm.ttlntaramt, sm.taxamt, sm.smrmk, sm.shipmrk, sm.shipdvadd, sm.shipto, sm.shipfrom, sm.shipname,
       sm.exitname, sm.dest, sm.transer, sm.hbno, sm.eta, sm.dt_ship, sm.divno,
       cu.custnames, cu.custname, cu.custename as curename, cu.salesname1 as cusales, cu.custcontact,
       cu.custtel1, cu.custtel2, cu.custgsm, cu.custfax1, cu.custadd, cu.custdvadd, cu.custid,
       od.orderno, od.serno, od.ordqty, od.ordprice, od.oddvdt, om.custpo, om.orderdt,
       it.itemno2, it.itname, it.itsize, it.itunit, it.itmtra, it.itplace, it.pictno, it.platno, it.descno,
       it.itcost, ma.maname,

       sd.io * sd.shipqty as shipq,
       -sd.io * sd.shipqty as inqty,
       -sd.io * sd.shipkg as inkg,
       round(sd.io * (coalesce(sd.shipqty * sd.shipprice, 0) + coalesce(sd.shipkg * sd.kgprice, 0)), 0) as shipamt,
       sd.io * (coalesce(sd.shipqty * sd.shipprice, 0) + coalesce(sd.shipkg * sd.kgprice, 0)) as shipamt_r,
       round(-sd.io * (coalesce(sd.shipqty * sd.shipprice, 0) + coalesce(sd.shipkg * sd.kgprice, 0)), 0) as inamt,
       round(-sd.io * (coalesce(sd.pkqty * sd.shipprice, 0) + coalesce(sd.shipkg * sd.kgprice, 0)), 0) as pkinamt,
       sd.v18 as sdcost,
       sd.v19 as cqprice,

       site.custfax2 as siteno,
       site.custname as paname,
       (select p.custnames from jsacustm p where p.custno = sd.tocustno) as whcuname,
       (select p.custnames from jsacustm p where p.custno = sm.transer) as transname,
       (select o.ordprice from jsaorderd o where o.ordsno = sd.pk_pkissud) as odprice,
       (select first 1 m.legdt from jaclegd d join jaclegm m on m.legno = d.legno
         where d.fmiono = 'SASHIP:' || sd.shipno order by m.legdt desc, m.dtsno desc) as legdt,
       (select first 1 m.dtsno from jaclegd d join jaclegm m on m.legno = d.legno
         where d.fmiono = 'SASHIP:' || sd.shipno order by m.legdt desc, m.dtsno desc) as dtsno,
       (select sum(io.ioqty) from jinitemiom io
         where io.wkissuno = sd.shipno and io.issusno = sd.shipsno and io.iotype = 'S') as ttlioqty,
       (select sum(picked.shipqty) from jpkshipd picked
         where picked.pk_pkissud = sd.shipsno and picked.mano = '[PI]' || sd.shipno) as piqtypked,
       (select sum(plt.pkwt) from jpkpltd plt where plt.shipsno = sd.shipsno) as ttlpkwt,
       (select max(m.shipdt) from jpkshipm m join jpkshipd d on d.shipno = m.shipno
         where m.custno = sm.custno and m.shipdt < sm.shipdt and d.itemno = sd.itemno) as lastmaintaindt,

       -- What became of the order line.
       (select sum(i.issuqty) from jpcwkissud i where i.ordsno = od.ordsno) as pcnameioqty,
       (select sum(i.issukg) from jpcwkissud i where i.ordsno = od.ordsno) as pcnameiokg,
       (select sum(p.errqty) from jpcprod p where p.pk_pcname = od.ordsno) as prngqty,
       (select sum(p.pdqty) from jpcprod p where p.pk_pcname = od.ordsno) as prokqty,
       (select max(d.orderno) from jsaorderd d join jsaorderm m on m.orderno = d.orderno
         where d.odp5 = od.ordsno and m.ordtype = 'PH') as pchodno,

       -- The sales order line that an outsourcing order line was made from.
       src.orderno as odorderno_issuin, srcm.custno as odcustno_issuin, srcc.custnames as odcustnames_issuin,
       src.serno as odserno_issuin, src.wkdesc2 as odwkd2_issuin, src.wkno as odwkno_issuin,
       src.custpartno as odcupartno_issuin
  from jpkshipm sm
  join jpkshipd sd on sd.shipno = sm.shipno
  join jsacustm cu on cu.custno = sm.custno
  left join jsaorderd od on od.ordsno = sd.ordsno
  left join jsaorderm om on om.orderno = od.orderno
  left join jsaitemm it on it.itemno = sd.itemno
  left join jinmam ma on ma.mano = sd.ctnername
  left join jsacustm site on site.custno = sd.wkno
  left join jsaorderd src on src.ordsno = od.odp5
  left join jsaorderm srcm on srcm.orderno = src.orderno
  left join jsacustm srcc on srcc.custno = srcm.custno
 where 1 = 0
 order by sm.shipdt, sm.shipno, sd.cargono, sd.pno_s, sd.cno_s, sd.sdserno, sd.shipsno
