select b.*, pm.itname, pm.itemno2, pm.itprice, pm.itprice1, pm.itprice2, pm.itprice3, pm.itprice4, pm.itprice5,
       pm.itunit, p.pcname
  from jpcitpcnamed b
  left join jsaitemm pm on pm.itemno = b.subitemno
  left join jpcpcname p on p.pk_pcname = b.pk_pcname
 where b.itemno = :itemno and b.subitemno like :subitemno and b.subitemno <> :leftout
 order by b.itpathserno, b.pk_itpcname
