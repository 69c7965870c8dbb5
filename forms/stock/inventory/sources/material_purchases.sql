select p.*, m.pchdt, m.custno, cu.custnames, ma.maname, ma.masize, ma.maunit,
       (select sum(d.io * d.iomtraqty) from jinmaiod d where d.pchsno = p.pchsno) as inpriceqty
  from jinmapchm m
  join jinmapchd p on p.mapchno = m.mapchno
  left join jinmam ma on ma.mano = p.mano
  left join jsacustm cu on cu.custno = m.custno
 where m.pchdt between :dt1 and :dt2
 order by m.pchdt, m.mapchno, p.pchsno
