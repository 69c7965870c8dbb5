-- The columns are those of MtBln, in its order; the movements are added into the zeros.
select it.itemno, it.itname, 0 as qtyin_0_end, 0 as qtyout_0_end, 0 as qtyback_0_end, 0 as ioqty_e_now,
       it.itthisqty, it.itsize, it.itcost, it.lastincost as lastcost, it.pictno, it.descno, it.itplace, it.itemno2,
       it.itename, it.itrmk, it.wt1, it.wt2, it.wt3, it.itlength, it.tl_type, it.lastsuppno,
       su.custnames as lastsuppname, it.itprice, 0 as netotqty, 0 as qtyissu_0_end
  from jsaitemm it
  left join jsacustm su on su.custno = it.lastsuppno
 where it.itemno like :itemno and it.itemno2 like :itemno2
 order by it.itemno
