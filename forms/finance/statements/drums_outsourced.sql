-- Drums that went out with an issue to an outside process, and came back with a receipt.
select d.*
  from (select um.custno, um.issudt as iodt, um.wkissuno as iono, -1 as io, ud.itemno,
               ud.ctn1, ud.ctn2, ud.ctn3, ud.ctn4, um.issurmk as rmk
          from jpcwkissum um join jpcwkissud ud on ud.wkissuno = um.wkissuno
        union all
        select im.custno, im.indt, im.wkinno, 1, il.itemno, il.ctn1, il.ctn2, il.ctn3, il.ctn4, im.inrmk
          from jpcwkinm im join jpcwkind il on il.wkinno = im.wkinno) d
 where d.custno like :custno and d.iodt between :io1dt and :io2dt
 order by d.custno, d.iodt, d.iono
