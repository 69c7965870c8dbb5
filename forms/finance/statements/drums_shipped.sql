select sm.custno, sm.shipdt as iodt, sm.shipno as iono, -sd.io as io, sd.itemno,
       sd.ctn1, sd.ctn2, sd.ctn3, sd.ctn4, sd.sdrmk as rmk
  from jpkshipm sm
  join jpkshipd sd on sd.shipno = sm.shipno
 where sm.custno like :custno and sm.shipdt between :io1dt and :io2dt
 order by sm.custno, sm.shipdt, sm.shipno
