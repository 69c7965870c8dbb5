-- A user's rights rows, each with the user's own columns.
select u.emplevel, u.empteam,
       (select max(e.empno) from jhrempm e where e.empname = u.emplevel) as empno_login,
       f.mucaption, f.btnadd, f.btnmdf, f.btndlt, f.hidefield
from jmisuser u
join jmisuserform f on f.empname = u.empname
where u.empname = :empname
