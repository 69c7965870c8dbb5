select cu.*,
       (select max(h.arym) from jarhism h where h.custno = cu.custno and h.salesamt > 0) as aredym,
       coalesce((select first 1 t.telrmk from jsacustdtel t
                 where t.custno = cu.custno and t.custcontact = 'SYS'), '') as sysrmk,
       (select max(p.pricermk || '&&' || cast(p.cuprice as varchar(30)))
        from jsacuitprice p where p.custno = cu.custno) as maxratio,
       (select min(p.pricermk || '&&' || cast(p.cuprice as varchar(30)))
        from jsacuitprice p where p.custno = cu.custno) as minratio
from jsacustm cu
where cu.custno like :custno and cu.custnames like :custnames and cu.sysno like :sysno
order by cu.custno
