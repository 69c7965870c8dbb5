select bom.itpathserno, pc.pcname
  from jpcitpcnamed bom
  left join jpcpcname pc on pc.pk_pcname = bom.pk_pcname
 where bom.itemno = :itemno and bom.subitemno = ''
