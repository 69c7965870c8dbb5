-- A message to oneself is listed as sent and as received. MSGNO and FROMEMP are the key fields; the
-- confirmation buttons name CFMDT and REPLYCFMDT by their positions.
select m.msgno, m.fromemp, m.toemp, m.cfmdt, m.senddt, m.msg, m.attach, m.replycfmdt, m.cfmmsg, side.mtype
from jmismsg m
join (select '送出' as mtype from rdb$database union all select '接收' from rdb$database) side
    on iif(side.mtype = '送出', m.fromemp, m.toemp) = :gsuser
where (m.fromemp = :gsuser or m.toemp = :gsuser)
  and m.senddt >= :sent_since
  and coalesce(m.cfmdt, timestamp '8888-08-08') > :confirmed_after
order by side.mtype, m.msgno desc
