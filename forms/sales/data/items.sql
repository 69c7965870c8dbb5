select pm.*, pm.sheet_x as lotqty, pm.sheet_y as lotkg,
       (select sum(io.ioqty) from jinitemiom io
         where io.itemno = pm.itemno and io.io = 0
           and coalesce(io.iormk, '') not starting with 'BE報廢') as lockqty,
       -- The latest batch card: its time, "##" and its number.
       (select max(p.crdt || '##' || p.pk_itpcname) from jpcwkm w left join jpcwkpcd p on p.wkno = w.wkno
         where w.itemno = pm.itemno and p.pcname = '批次管制卡0'
           and (coalesce(w.pdteam, '') = '' or w.pdteam like '%-1')) as lastserno,
       (select max(w.wkdt) from jpcwkm w where w.itemno = pm.itemno) as lastwkdt,
       (select max(g.params2) from jmisparad g
         where g.paramname = 'ITTYPE_產品類別' and g.params0 = pm.itemno2) as pdteam,
       (select min(c.custno) from jsaitemdcust c
         where c.itemno = pm.itemno and coalesce(c.pkmano4, '') not starting with '&') as itcustno
  from jsaitemm pm
 where 1 = 0
 order by pm.itemno
