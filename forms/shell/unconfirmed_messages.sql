-- The messages to a user, and the replies to the user's own, that wait for confirmation; newest first.
select '來訊' as mtp, senddt, msgno, fromemp as empsend, msg
from jmismsg
where toemp = :gsuser and coalesce(cfmdt, timestamp '8888-08-08') = timestamp '8888-08-08'
union all
select '覆訊', cfmdt, msgno, toemp, cfmmsg
from jmismsg
where fromemp = :gsuser and cfmmsg <> ''
  and coalesce(replycfmdt, timestamp '8888-08-08') = timestamp '8888-08-08'
order by 2 desc, 3 desc
