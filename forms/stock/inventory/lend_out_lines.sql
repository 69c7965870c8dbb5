select sd.*,
       it.itunit, it.itname, it.itsize, it.pictno, it.itemno2, it.ordunit, it.descno, it.itthisqty, it.itmtra,
       it.itmark, it.itlength, it.tl_type, it.itplace, it.itprice
  from jpkshipd sd
  left join jsaitemm it on it.itemno = sd.itemno
 where sd.shipno = :shipno and sd.shipno <> ''
 order by sd.shipsno
