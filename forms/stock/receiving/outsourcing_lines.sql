select sd.*,
       od.orderno, od.odsize, od.ordqty, od.serno, od.oddvdt, od.itmtra,
       it.itunit, it.itname, it.itsize, it.pictno, it.itcost, it.itemno2, it.ordunit, it.itthisqty, it.itlength,
       it.tl_type, it.itplace, it.itrmk,
       -- All that has come in on the order line; a line without an order stands for itself.
       coalesce((select sum(-rd.io * rd.shipqty) from jpkshipd rd join jpkshipm rm on rm.shipno = rd.shipno
                  where rd.ordsno = od.ordsno and rm.shiptype || '' = 'SU'),
                -sd.io * sd.shipqty) as ttlinqty
  from jpkshipd sd
  left join jsaorderd od on od.ordsno = sd.ordsno
  left join jsaitemm it on it.itemno = sd.itemno
 where sd.shipno = :shipno and sd.shipno <> ''
 order by sd.shipsno
