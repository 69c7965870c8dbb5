-- Repair orders with their customer. The form builds the conditions.
select om.*,
       cu.custnames, cu.custname, cu.custtel1, cu.custfax1, cu.custemail, cu.custcontact, cu.custboss,
       cu.custadd, cu.custadd2, cu.custadd3, cu.custdvadd, cu.custtype, cu.mtraratio, cu.salesname1,
       cu.sysno as cusysno
  from jmtorderm om
  left join jsacustm cu on cu.custno = om.custno
 where 1 = 0
 order by om.mtordno
