# DIRECTORY through a wildcard folder and in the long form takes its
# folders as they are on disk (Mixed, Sub), while the names typed in upper
# case match the file without regard to case.
NUMERICS N1
DIRECTORY data/Mixed/*/*.txt
DIRECTORY data/Mixed/Sub/*.TXT, l, q, n=N1
TELL N1
