select * from jinitemio
 where m_itemiono like :m_itemiono and iodt >= :iodt and iotype in ('O', 'R', 'J', 'K', 'D')
 order by iodt, m_itemiono
