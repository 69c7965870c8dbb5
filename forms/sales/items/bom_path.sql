select bom.itpathserno, pc.pcname, bom.subitemno, bom.u_ratio, bom.pk_pcname, bom.bompcname,
       it.itemno2, it.itname, bom.itemno,
       iif(exists (select 1 from jpcitpcnamed below
                    where below.itemno = bom.subitemno and below.subitemno <> ''), 'Y', 'N') as childexist
  from jpcitpcnamed bom
  left join jpcpcname pc on pc.pk_pcname = bom.pk_pcname
  left join jsaitemm it on it.itemno = bom.subitemno
 where bom.itemno = :itemno and bom.subitemno <> :excluded
 order by bom.itpathserno, pc.pcname
