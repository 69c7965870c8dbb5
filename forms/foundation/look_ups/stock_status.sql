-- A received line has IO -1, so adding its signed quantity takes it off what is on order.
-- The "+ 0" and "|| ''" make the server start from the item's lines, not from the month's documents.
select it.itemno2, it.itemno, it.itname, it.itsize, it.itmtra, it.itplace, it.itmark, it.descno, it.itprice,
       coalesce(it.itthisqty, 0) as itthisqty,
       coalesce(it.itlastqty, 0) as itlastqty,
       coalesce((select sum(io.ioqty) from jinitemiom io where io.itemno = it.itemno and io.io = 0), 0) as io0qty,
       coalesce((select sum(od.ordqty - coalesce((select sum(sd.io * sd.shipqty) from jpkshipd sd
                                                   where sd.ordsno = od.ordsno), 0))
                   from jsaorderd od join jsaorderm om on om.orderno = od.orderno
                  where od.itemno = it.itemno and od.ordfn is distinct from 'Y' and om.ordtype = 'OD'), 0) as ordunshipqty,
       coalesce((select sum(od.ordqty + coalesce((select sum(sd.io * sd.shipqty) from jpkshipd sd
                                                   where sd.ordsno = od.ordsno), 0))
                   from jsaorderd od join jsaorderm om on om.orderno = od.orderno
                  where od.itemno = it.itemno and od.ordfn is distinct from 'Y' and om.ordtype = 'PH'), 0) as pchonwayqty,
       coalesce((select sum(od.ordqty + coalesce((select sum(sd.io * sd.shipqty) from jpkshipd sd
                                                   where sd.ordsno = od.ordsno), 0))
                   from jsaorderd od join jsaorderm om on om.orderno = od.orderno
                  where od.itemno = it.itemno and od.ordfn is distinct from 'Y' and om.ordtype = 'SU'), 0) as issuonwayqty,
       coalesce((select sum(sd.v20)
                   from jpkshipd sd join jpkshipm sm on sm.shipno = sd.shipno
                  where sd.itemno = it.itemno and sd.v20 <> 0 and sd.shipno || '' starting with 'OD'
                    and sm.shipdt + 0 >= :pickedsince and sm.dt_mtry = date '8888-08-08'), 0) as pickdueqty,
       coalesce((select sum(io.ioqty)
                   from jpkshipd sd join jpkshipm sm on sm.shipno = sd.shipno
                   join jinitemiom io on io.wkissuno = sd.shipno and io.issusno = sd.shipsno and io.iotype = 'S'
                  where sd.itemno = it.itemno and sd.shipno || '' starting with 'OD'
                    and sm.shipdt + 0 >= :pickedsince and sm.dt_mtry = date '8888-08-08'), 0) as pickedqty
  from jsaitemm it
 where 1 = 0
 order by it.itemno2, it.itemno
