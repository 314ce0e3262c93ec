# SORT, UPPER, LOWER and MERGE of text files, and DIRECTORY listings of a
# folder, of a pattern, counted only, and into a file.
: rm -f all.cmd data/lst/g.dat listing.dat
SORT data/lst/f, d
TYPE data/lst/f.dat
UPPER data/lst/f, data/lst/g
TYPE data/lst/g.dat
LOWER data/lst/g
TYPE data/lst/g.dat
SORT data/lst/f, 0\5
MERGE all = data/x.mac, data/y.mac
DO all
DIRECTORY data/lst
NUMERICS N1
DIRECTORY data/lst/*.dat, q, n=N1
TELL N1
DIRECTORY data/*/*.mod
DIRECTORY data/lst, file=listing
TYPE listing.dat
