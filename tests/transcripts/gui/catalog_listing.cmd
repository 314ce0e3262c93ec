# CATALOG: names in columns of 16 characters, (width - 1) div 16 a line;
# folders left out; the description and type filters; the count.
NUMERICS N1
PATH data/cat
CATALOG
CATALOG *, w=40
CATALOG *.mod, class=bracket, n=N1
TELL 'with the key', N1
CATALOG class=**
CATALOG c=TXT, *
CATALOG one.dat, two.dat, q, n=N1
TELL 'quiet', N1
CATALOG nosuch/*
IFERROR; TELL 'not listed'
CATALOG d=2020
PATH ../..
TELL 'after'
