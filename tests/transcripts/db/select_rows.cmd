NUMERICS N, CNT
STRINGS TX
DB initiate
DB database rows.db "velkotest"
DB separator ";"
DB drop table if exists parts
DB create table parts (id integer, name text)
DB insert into parts values (1, 'bolt'), (2, 'flat washer')
DB insert into parts values (3, 'EOF marker'), (4, NULL)
DB select id, name from parts order by id
EOF DB: TELL 'no rows'
READ DB, N, TX
TELL N, TX
READ DB, N, TX
TELL N, TX
READ DB, N, TX
TELL N, TX
TX = 'kept'
READ DB, N, TX
TELL N, TX, LEN(TX)
EOF DB: TELL 'all rows read'
READ DB, N, TX
IFERROR TELL 'read past the rows'
WRITE %7, 'select count(*) from parts where name is not null'
READ %7, CNT
TELL CNT
EOF %7: TELL 'cursor 2 at its end'
DB select name from nosuchtable
IFERROR TELL 'select failed'
DB select id from parts where id > 2
READ %7, N
TELL N
READ DB, N
IFERROR TELL 'cursor 1 stays at its end'
DB terminate
EOF DB: TELL 'rows released'
READ DB, N
IFERROR TELL 'not open'
