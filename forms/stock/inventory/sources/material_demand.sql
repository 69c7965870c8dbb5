-- The demand is that of the open sales order lines whose items are made of the material.
select ma.*,
       (select sum(od.ordqty) from jsaitemm it
          join jsaorderd od on od.itemno = it.itemno
          join jsaorderm om on om.orderno = od.orderno
         where it.mano = ma.mano and od.ordfn is distinct from 'Y' and om.ordtype = 'OD') as ttlrqqty,
       (select sum(-d.io * d.ioqty) from jinmaiod d join jsaorderd od on od.ordsno = d.ordsno
         where d.mano = ma.mano and od.ordfn is distinct from 'Y') as ordoutedqty,
       (select sum(p.pchqty - coalesce((select sum(d.io * d.ioqty) from jinmaiod d where d.pchsno = p.pchsno), 0))
          from jinmapchd p
         where p.mano = ma.mano and p.pchfn is distinct from 'Y') as pchonroadqty
  from jinmam ma
 where ma.mano like :mano
 order by ma.mano
