-- The process lines of an order line's work orders. MCHNO names a supplier or a machine.
select p.*,
       coalesce((select custnames from jsacustm where custno = p.mchno),
                (select mchname from jpcmchm where mchno = p.mchno)) as suppnames,
       (select max(cu.custnames) from jpcwkissud d
          left join jpcwkissum m on m.wkissuno = d.wkissuno
          left join jsacustm cu on cu.custno = m.custno
         where d.wkno = p.wkno and d.pcname = p.pcname) as issusuppnames,
       (select max(d.price) from jpcwkissud d where d.wkno = p.wkno and d.pcname = p.pcname) as issuprice
  from jpcwkm w
  join jpcwkpcd p on p.wkno = w.wkno
 where w.ordsno = :ordsno
 order by p.pcname, p.wkpcsno
