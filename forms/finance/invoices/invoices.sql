-- The invoices of a period, each with the latest date used in its book. The form builds the conditions.
-- The books come first in the join, so that their dates are worked out once and not for each invoice.
select iv.*, iv.invostate || '' as oldstate, book.maxdt
  from (select initdt, max(iif(invostate between '1' and '8', invodt, null)) as maxdt
          from jacinvom
         where initdt <= :day
         group by initdt) book
  left join jacinvom iv on iv.initdt = book.initdt
 where 1 = 0
 order by iv.invono
