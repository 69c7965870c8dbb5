-- What suppliers are owed for outside processes and for materials, summed by the columns %1.
select %1, sum(s.qty) as ttlqty, sum(s.amt) as ttlamt
  from (select im.apym, im.custno, il.itemno, il.inqty * coalesce(il.io, 1) as qty,
               round(case when il.kgprice > 0 then il.kgprice * il.inkg
                          when il.newioqty > 0 then il.price * il.newioqty
                          else il.price * il.inqty end) * coalesce(il.io, 1) as amt
          from jpcwkinm im join jpcwkind il on il.wkinno = im.wkinno
        union all
        select mm.apym, mm.custno, md.mano, md.ioqty * coalesce(md.io, 1),
               round(md.ioqty * md.maprice) * coalesce(md.io, 1)
          from jinmaiom mm join jinmaiod md on md.maiono = mm.maiono
         where mm.iotype not starting with 'S') s
  left join jsacustm cu on cu.custno = s.custno
 where s.custno like :custno and s.apym between :ap1ym and :ap2ym
 group by %1
 order by %1
