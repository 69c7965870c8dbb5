select pk_param, params0 as descno, params4 as itdesc
  from jmisparad
 where paramname = 'DESCNO_描述編號檔'
 order by params0
