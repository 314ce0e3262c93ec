STRINGS TX
DB initiate
DB select 1
TELL ENV(SQL_ERROR)
DB database links.db "velkotest"
DB drop table if exists t
DB create table t(a,b)
DB insert into t values ('x', NULL)
DB insert into t values (NULL, 7)
DB select a, b from t
READ DB, l TX
TELL TX
READ DB, l TX
TELL TX
DB separator ";"
DB rewind cursor %6
TELL ENV(SQL_ERROR)
READ DB, l TX
TELL TX
DB cursor %22
DB select a from nosuchtable
IFERROR TELL 'select failed'
TELL ENV(SQL_ERROR)
DB EXIT
DB terminate
