TYPE data/long_line.txt
TELL 'after'
