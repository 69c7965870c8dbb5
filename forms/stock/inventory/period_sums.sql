-- What moved in a range of days, by kind and item; positive is into stock. What is lent out has no dates, and is
-- read only when :lentout is 1.
select tt, decode(tt, 0, '入貨', 1, '出貨', 2, '調整', 3, '領料', '借出') as iotp, itemno, sum(ioqty) as ioqty
  from (select iif(sm.shiptype = 'OD', 1, 0) as tt, sd.itemno, -sd.shipqty * sd.io as ioqty
          from jpkshipm sm
          join jpkshipd sd on sd.shipno = sm.shipno
         where sm.shipdt between :dt1 and :dt2 and sm.shiptype in ('OD', 'PI', 'SU') and sd.lotno = 'ITQTY'
        union all
        select decode(io.iotype, 'P', 0, 'S', 1, 'U', 3, 'W', 3, 2), io.itemno, io.ioqty * io.io
          from jinitemiom io
         where io.iodt between :dt1 and :dt2 and io.io <> 0
           and (io.iotype in ('O', 'R', 'J', 'K', 'D')
             or io.iotype in ('P', 'S') and exists (
                    select 1 from jpkshipd sd join jpkshipm sm on sm.shipno = sd.shipno
                     where sd.shipsno = io.issusno and sd.shipno = io.wkissuno
                       and (io.iotype = 'P' and sd.lotno = '零件入庫' and sm.shiptype = 'PI'
                         or io.iotype = 'S' and sd.lotno = '零件領料' and sm.shiptype = 'OD'))
             or io.iotype = 'U' and (
                    exists (select 1 from jsaorderm om where om.orderno = io.wkissuno and om.ordtype = 'SU')
                 or exists (select 1 from jpkshipm sm where sm.shipno = io.wkissuno and sm.shiptype = 'SU'))
             or io.iotype = 'W' and exists (select 1 from jpcwkm wk where wk.wkno = io.wkno))
        union all
        -- Only when :lentout is 1. The one-row table comes first, so that otherwise no document is read.
        select 4, sd.itemno, sd.shipqty
          from (select 1 as wanted from rdb$database where :lentout = 1) asked
          join jpkshipm sm on sm.shiptype = 'OT' and sm.eta = date '8888-08-08'
          join jpkshipd sd on sd.shipno = sm.shipno)
 group by tt, itemno
 order by tt, itemno
