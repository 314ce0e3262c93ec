# CATALOG: names in columns of 16 characters, (width - 1) div 16 a line;
# folders left out; the description and type filters; the count; the
# date filter and the orders (by name from the last, by size).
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
CATALOG d>2000-01-01, n=N1
TELL 'changed after 2000', N1
CATALOG d<2000-01-01, n=N1
TELL 'changed before 2000', N1
CATALOG o=1
CATALOG o=4
PATH ../..
TELL 'after'
