select i.*, cu.custnames, cu.custid
  from (select sm.pdt1 as invodt, sm.invono, sm.custno, sm.shipno as docno, sm.ttlntaramt as invoamt, sm.taxamt
          from jpkshipm sm where sm.shiptype not in ('PI', 'SU')
        union all
        select mm.invodt, mm.invono, mm.custno, mm.maiono, mm.invoamt, mm.taxamt
          from jinmaiom mm where mm.iotype starting with 'S') i
  left join jsacustm cu on cu.custno = i.custno
 where i.invodt between :invo1dt and :invo2dt and i.invono <> ''
 order by i.invodt, i.invono
