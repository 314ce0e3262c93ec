# The folder settings take a folder typed unquoted, as a file name is, and
# keep its case: std= gives the folder of the location word std/, lb1= to
# lb4= add folders in which names are searched.
: rm -rf Lib && mkdir Lib && echo "TELL 'run from the library'" > Lib/Run.cmd
SET std=Lib
DO std/run
SET lb2=Lib, sth=Lib
DO run
