DB initiate
DB database parts.db "velkotest"
DB drop table if exists parts
DB create table parts (id integer, name text)
IFERROR TELL 'create failed'
DB insert into parts values \
DB (1, 'bolt')
IFERROR TELL 'insert failed'
DB insert into nosuchtable values (1)
IFERROR TELL 'no such table'
DB database parts.db  "velkotest"
DB terminate
DB select 1
IFERROR TELL 'no data source'
