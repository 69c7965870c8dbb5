-- The lines of movement documents, with signed quantities. The module builds the conditions.
select im.m_itemiono, im.iodt, im.refno, im.iotype, id.wkno as idwkno, im.ioempno, im.iormk as iormk_m,
       id.lotno, id.itemno, pm.itname, id.io * id.ioqty as ioqty, id.io * id.iokg as iokg, id.iormk,
       id.unitcost, id.iodesc, id.cruser, id.crdt, id.mdfuser, id.mdfdt, pm.itcost, pm.itsize,
       lot.wkno, lot.custno, lot.suppno, pm.itthisqty, id.itiotype, cu.custnames,
       (select sum(held.ioqty) from jinitemiom held where held.itemno = id.itemno and held.io = 0) as ttllockqty,
       (select max(pc.cost_wip) from jpcwkpcd pc where pc.wkno = lot.wkno and pc.pcname = lot.pcname) as cost_wip
  from jinitemio im
  join jinitemiom id on id.wkissuno = im.m_itemiono
  join jsaitemm pm on pm.itemno = id.itemno
  left join jinlotm lot on lot.lotno = id.lotno
  left join jsacustm cu on cu.custno = lot.custno
 where 1 = 0
 order by im.iotype, im.iodt, im.m_itemiono, id.rctn4, id.itemiono
