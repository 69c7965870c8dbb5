-- Every movement in a range of days with its document; positive is into stock.
select j.iotp, j.shipdt, j.invono, j.pdt1, j.iono, j.rmk, j.itemno, j.ioqty, it.itname, it.itsize, j.mainitemno
  from (select decode(sm.shiptype, 'PI', 'C採購入貨', 'SU', 'F委外入貨', 'A銷售出貨') as iotp, sm.shipdt, sm.invono,
               sm.pdt1, sm.shipno as iono, sm.custno || ' ' || coalesce(cu.custnames, '') as rmk, sd.itemno,
               -sd.shipqty * sd.io as ioqty, '單號:' || sm.shipno as mainitemno
          from jpkshipm sm
          join jpkshipd sd on sd.shipno = sm.shipno
          left join jsacustm cu on cu.custno = sm.custno
         where sm.shipdt between :dt1 and :dt2 and sm.shiptype <> 'OT' and sd.lotno = 'ITQTY'
        union all
        -- The components of a goods line, and the material that came back with one.
        select decode(io.iotype, 'S', 'B銷售領料', 'P', 'D採購零件', 'G委外退庫'), io.iodt, sm.invono, sm.pdt1, sm.shipno,
               sm.custno || ' ' || coalesce(cu.custnames, ''), io.itemno, io.ioqty * io.io, sd.itemno
          from jinitemiom io
          join jpkshipm sm on sm.shipno = io.wkissuno
          left join jpkshipd sd on sd.shipsno = io.issusno
          left join jsacustm cu on cu.custno = sm.custno
         where io.iodt between :dt1 and :dt2 and io.io <> 0
           and (io.iotype = 'S' and sm.shiptype not in ('PI', 'SU', 'OT') and sd.lotno <> 'ITQTY'
             or io.iotype = 'P' and sd.lotno = '零件入庫'
             or io.iotype = 'U' and sm.shiptype = 'SU')
        union all
        select 'E委外領出', io.iodt, '', null, om.orderno, om.custno || ' ' || coalesce(cu.custnames, ''), io.itemno,
               io.ioqty * io.io, coalesce(od.itemno, '') || ':' || coalesce(od.odrmk, '')
          from jinitemiom io
          join jsaorderm om on om.orderno = io.wkissuno
          left join jsaorderd od on od.ordsno = io.issusno
          left join jsacustm cu on cu.custno = om.custno
         where io.iodt between :dt1 and :dt2 and io.io <> 0 and io.iotype = 'U' and om.ordtype = 'SU'
        union all
        select 'J庫存調整', im.iodt, '', null, im.m_itemiono, im.iotype, io.itemno, io.ioqty * io.io, im.iormk
          from jinitemio im
          join jinitemiom io on io.wkissuno = im.m_itemiono
         where im.iodt between :dt1 and :dt2 and io.iotype in ('O', 'R', 'J', 'K', 'D')
        union all
        select iif(io.iotype = 'W', 'W工令領用', 'P工令入庫'), io.iodt, '', null, io.wkissuno, io.iormk, io.itemno,
               io.ioqty * io.io, '單號:' || wk.wkno
          from jinitemiom io
          join jpcwkm wk on wk.wkno = io.wkno
         where io.iodt between :dt1 and :dt2 and io.iotype in ('W', 'P')) j
  left join jsaitemm it on it.itemno = j.itemno
 where j.itemno like :itemno and it.itemno2 like :itemno2
 order by j.iotp, j.shipdt, j.iono, j.itemno
