select ap.*, cu.custnames, cu.custname, cu.custckttl, cu.custbankno, cu.apbankname, cu.apaccountname,
       cu.apmonth, cu.apdate
  from japhism ap
  left join jsacustm cu on cu.custno = ap.custno
 where ap.custno like :custno and ap.apym between :ap1ym and :ap2ym
 order by ap.custno, ap.apym
