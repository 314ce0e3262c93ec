TELL 'before'; END; TELL 'after'
TELL 'next line'
