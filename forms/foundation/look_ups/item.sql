-- An item with a partner's own price for it.
select it.*,
       (select max(cu.saprice) from jsacuitemd cu
         where cu.itemno = it.itemno and cu.custno = :custno) as cidsaprice,
       iif(exists (select 1 from jpcitpcnamed bom
                    where bom.itemno = it.itemno and bom.subitemno <> ''), 'Y', 'N') as childexist
  from jsaitemm it
 where 1 = 0
 order by it.itemno
