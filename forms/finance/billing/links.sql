-- The goods documents of a billing or settlement; %1 is the number that a link names.
select rd.*, sm.shipno, sm.shipdt, sm.ttlntaramt, sm.taxamt, sm.invono, sm.pdt1, sm.io, sm.texrate, sm.smrmk,
       sm.smrmk1, sm.transer, sm.curr, sm.hbno, sm.cutamt1, sm.cutamt2, sm.cutamt3, sm.cutamt4,
       (select sum(sd.shipqty) from jpkshipd sd where sd.shipno = sm.shipno) as ttlqty,
       (select sum(sd.shipkg) from jpkshipd sd where sd.shipno = sm.shipno) as ttlkg
  from jarhisd rd
  left join jpkshipm sm on sm.shipno = %1
 where rd.ar_pk = :ar_pk and rd.ar_pk > 0
 order by sm.shipdt, sm.shipno
