select qm.*,
       cu.custname, cu.custnames, cu.custename, cu.custtel1, cu.custfax1, cu.custadd, cu.custadd2, cu.custadd3,
       it.itename, it.itname, it.itsize, it.platno, it.pictno, it.itmtra, it.itunit,
       su.custnames as suppnames
  from jqcwkm qm
  left join jsacustm cu on cu.custno = qm.custno
  left join jsaitemm it on it.itemno = qm.wkitemno
  left join jsacustm su on su.custno = qm.suppno
 where qm.qctype = 'DRILLSPD'
 order by qm.custno, qm.wkno, qm.wkitemno, qm.qcdt, qm.pk_qcwkm
