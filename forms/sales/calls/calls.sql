select ck.*, cu.custname, cu.custnames, cu.custtel1, cu.custboss, cu.custcontact, cu.custadd
  from jqctlchkd ck
  left join jsacustm cu on cu.custno = ck.allowvalue
 where ck.tlchkdt = :tlchkdt and ck.tlchktype = '[CSTEL]'
 order by ck.crdt desc, ck.pk_tlchkd desc
