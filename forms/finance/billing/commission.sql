-- What each customer was charged, against the prices quoted to the salesperson (V15).
select sm.custno, cu.custnames, cu.salesname1,
       sum(cast(sd.shipprice * sd.shipqty as numeric(18,4)) * sd.io) as custamt,
       sum(cast(sd.v15 * sd.shipqty as numeric(18,4)) * sd.io) as saleamt
  from jpkshipm sm
  join jpkshipd sd on sd.shipno = sm.shipno
  left join jsacustm cu on cu.custno = sm.custno
 where 1 = 0
 group by 1, 2, 3
 order by 3, 1
