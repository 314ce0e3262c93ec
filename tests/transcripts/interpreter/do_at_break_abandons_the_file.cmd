# DO with a file name typed at the break level abandons the interrupted
# command file: its remaining lines never run.
do data/other.mac
tell 'back at the keyboard'
