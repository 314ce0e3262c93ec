NUMERICS K
STRINGS TX
ENVIRONMENT PIPE_SERVER = yes
ZIRMEL %1, rw, velko-link-child client
WRITE %1, 'hello'
FOR K = 1, 100; IF ZIRM(1) = 0 : SLEEP 0.1; NEXT K
TELL ZIRM(1)
READ %1, l TX
TELL TX
TELL ZIRM(1)
READ %1, l TX
IFERROR TELL 'nothing waiting: the read does not wait'
TELL 'done'
