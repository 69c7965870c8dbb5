select bom.*, it.itname, it.itunit, it.itsize,
       iif(exists (select 1 from jpcitpcnamed below
                    where below.itemno = bom.subitemno and below.subitemno <> ''), 'Y', 'N') as childexist
  from jpcitpcnamed bom
  left join jsaitemm it on it.itemno = bom.subitemno
 where bom.itemno = :itemno
 order by bom.itpathserno
