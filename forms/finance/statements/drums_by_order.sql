select om.custno, om.orderdt, od.orderno, od.ordsno, od.itemno, od.odrmk as rmk,
       od.ctn1, od.ctn2, od.ctn3, od.ctn4,
       sum(sd.ctn1 * sd.io) as shipctn1, sum(sd.ctn2 * sd.io) as shipctn2,
       sum(sd.ctn3 * sd.io) as shipctn3, sum(sd.ctn4 * sd.io) as shipctn4
  from jsaorderm om
  join jsaorderd od on od.orderno = om.orderno
  left join jpkshipd sd on sd.ordsno = od.ordsno
 where om.custno like :custno and om.orderdt between :io1dt and :io2dt
 group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10
 order by 1, 2, 3, 4
