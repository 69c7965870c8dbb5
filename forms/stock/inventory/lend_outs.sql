select sm.*,
       cu.custnames, cu.custname, cu.custpay, cu.custdate, cu.custtype, cu.mtraratio, cu.custadd, cu.custdvadd,
       cu.custtel1, cu.custfax1, cu.custid, cu.custcontact,
       carrier.custnames as transername, carrier.custcontact as transcontace,
       (select max(back.shipdt) from jpkshipm back
         where back.orderno = 'OT' || sm.shipno and back.shiptype = 'OB') as backdt
  from jpkshipm sm
  left join jsacustm cu on cu.custno = sm.custno
  left join jsacustm carrier on carrier.custno = sm.transer
 where sm.custno like :custno and sm.shipno like :shipno and sm.shipdt between :dt1ship and :dt2ship
   and sm.shiptype = :shiptype and sm.eta >= :eta
 order by sm.shipdt, sm.shipno
