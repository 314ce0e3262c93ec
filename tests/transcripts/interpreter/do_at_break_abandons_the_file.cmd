# DO with a file name typed at the break level abandons the interrupted
# command file: its remaining lines never run. The journal notes it in a
# comment line (the journal is closed quietly: its path differs from
# machine to machine).
do data/other.mac
tell 'back at the keyboard'
suppress message
close
unsuppress message
type journal.cmd
