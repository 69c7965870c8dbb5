-- The tables keep their names: the profit query orders by them.
select jpkshipm.custno, jsacustm.salesname1 as cusales, jpkshipm.shipdt, jpkshipm.shipno, jsacustm.custnames,
       jpkshipm.smrmk, jpkshipd.custpartno, jpkshipd.itemno, jpkshipd.wkdesc1, jpkshipd.shipunit,
       jpkshipd.io * jpkshipd.shipqty as shipq, jpkshipd.shipprice, jpkshipd.sdrmk,
       trunc(jpkshipd.io * jpkshipd.shipqty * jpkshipd.shipprice, 0) as shipamt,
       jsaitemm.itname, jsaitemm.itcost, jpkshipd.v18, jsaitemm.lastincost as pmlastcost
  from jpkshipm
  join jpkshipd on jpkshipd.shipno = jpkshipm.shipno
  join jsacustm on jsacustm.custno = jpkshipm.custno
  left join jsaitemm on jsaitemm.itemno = jpkshipd.itemno
 where jpkshipm.shiptype = 'OD'
   and jpkshipm.shipdt between :dt1 and :dt2
   and jpkshipm.custno like :custno
   and jpkshipd.itemno like :itemno
   and coalesce(jsacustm.salesname1, '') like :sales
 order by jpkshipm.custno, jpkshipm.shipdt
