-- %1 is the material and %2 the period.
select %1 as mtra, sum(sd.shipqty * sm.io) as sumshipqty, sum(sd.shipkg * sm.io) as sumshipkg,
       sum(sd.makg * sm.io) as summakg,
       sum(round(sd.shipprice * sd.shipqty + coalesce(sd.kgprice * sd.shipkg, 0)) * sm.io) as sumamt
  from jpkshipm sm
  join jpkshipd sd on sd.shipno = sm.shipno
  left join jsaitemm it on it.itemno = sd.itemno
 where sm.custno = :custno and %2
 group by 1
 order by 1
