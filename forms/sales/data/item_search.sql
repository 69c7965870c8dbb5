-- A movement line with IO 0 sets a quantity aside.
select pm.itemno, 'B' as serno, pm.itsize, pm.platno, pm.itname, pm.itunit, pm.itename, pm.itprice, pm.descno,
       pm.itnote_c, pm.pictno, pm.itmtra, pm.itrmk, pm.itnote, pm.itemno2, pm.unitctn, pm.lastsuppno, pm.pcbox,
       pm.wt3, pm.wt2, pm.itmark, pm.wt1, pm.ws_type, pm.h_type, pm.itthisqty, pm.swsize, pm.itdia,
       pm.tl_type as ckinvitno, pm.p_type, cast('' as varchar(10)) as custno,
       (select sum(io.ioqty) from jinitemiom io where io.itemno = pm.itemno and io.io = 0) as ttllockqty
  from jsaitemm pm
 where pm.itemno like :itemno
   and coalesce(pm.itname, '') like :itname
   and pm.itemno2 like :itemno2
   and coalesce(pm.h_type, '') like :h_type
   and coalesce(pm.descno, '') like :descno
   and pm.pictno like :pictno
   and coalesce(pm.platno, '') like :platno
   and coalesce(pm.itename, '') like :itename
   and coalesce(pm.ws_type, '') like :ws_type
 order by pm.itemno
