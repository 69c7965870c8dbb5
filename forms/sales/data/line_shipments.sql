-- The goods-document lines of an order line. IO is the line's: 1 out of stock, -1 into it.
select sm.shipdt, sm.shipno, sm.shipdvadd, sm.smrmk, sm.eta, sm.dt_eta, sm.curr, sm.ex_ratio, sm.pdt2,
       sd.cargono, sd.cno_s, sd.plt_s, sd.unitctn, sd.ctnername, sd.shipunit, sd.wt, sd.nw, sd.ctnerqty,
       sd.ctn1, sd.ctn2, sd.ctn3, sd.ctn4, sd.shipprice, sd.kgprice, sd.wkno as sdwkno,
       sd.io * sd.shipqty as shipq,
       sd.io * sd.shipkg as shipkg,
       sd.io * sd.v1 as shippcs,
       trunc(sd.io * (coalesce(sd.shipkg * sd.kgprice, 0) + coalesce(sd.shipqty * sd.shipprice, 0))) as shipamt,
       (select max(substring(lot.initdt from 1 for 10) || ' Q:' || cast(io.ioqty as bigint))
          from jinitemiom io left join jinlotm lot on lot.lotno = io.lotno
         where io.wkissuno = sd.shipno and io.issusno = sd.shipsno) as shiplotdt
  from jpkshipd sd
  join jpkshipm sm on sm.shipno = sd.shipno
 where sd.ordsno = nullif(cast(:ordsno as integer), 0)
 order by sm.shipdt, sm.shipno, sd.shipsno
