# A file of more than 500 lines is not edited: the editor ends at once and
# the command file goes on. ">" leaves the text between quotes alone, ">>"
# does not; K writes the buffer under another name. With BAKUP ON the old
# file is kept as ".bak" before E writes the new one.
: seq 501 > big.cmd
: printf "say 'Hello' there\n" > q.cmd
: rm -f q1.cmd q.bak
BAKUP ON
DO data/edit_limits.mac
: cat q1.cmd q.cmd q.bak
BAKUP OFF
