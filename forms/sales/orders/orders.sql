-- Order headers of any kind with their partner. The form builds the conditions.
select om.*,
       cu.custnames, cu.custname, cu.custtel1, cu.custfax1, cu.custgsm, cu.custemail, cu.custcontact, cu.custboss,
       cu.custid, cu.custadd, cu.custadd2, cu.custadd3, cu.custdvadd, cu.custtype, cu.mtraratio, cu.salesname1,
       cu.sysno as cusysno,
       (select sum(cast(od.ordqty * od.ordprice as numeric(18,4)))
          from jsaorderd od where od.orderno = om.orderno) as ordamt
  from jsaorderm om
  left join jsacustm cu on cu.custno = om.custno
 where 1 = 0
 order by om.orderno
