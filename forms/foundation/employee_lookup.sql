select *
from jhrempm
where empno like :empno and empname like :empname and emplvdate >= '8888-08-08'
order by empno
