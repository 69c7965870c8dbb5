select ap.custno, cu.custnames, sum(ap.sumamt) as sumamt, sum(ap.invotax) as invotax,
       sum(ap.cashdiscount) as cashdiscount, sum(ap.otheramt) as otheramt,
       sum(coalesce(ap.sumamt, 0) + coalesce(ap.invotax, 0) + coalesce(ap.otheramt, 0)
           - coalesce(ap.cashdiscount, 0)) as apamt
  from japhism ap
  left join jsacustm cu on cu.custno = ap.custno
 where ap.custno like :custno and ap.apym between :ap1ym and :ap2ym
 group by 1, 2
 order by 1
