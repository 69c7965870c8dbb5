-- The balance is what is left of the customer's material at the end of each month.
select m.*, sum(m.inqty - m.outqty) over (order by m.ym) as blnqty
  from (select extract(year from mm.iodt) * 100 + extract(month from mm.iodt) as ym,
               sum(iif(md.io > 0, md.ioqty, 0)) as inqty, sum(iif(md.io < 0, md.ioqty, 0)) as outqty
          from jinmaiom mm join jinmaiod md on md.maiono = mm.maiono
         where mm.custno = :custno and mm.iodt <= :io2dt
         group by 1) m
 order by m.ym
