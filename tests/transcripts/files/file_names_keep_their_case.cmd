# File names keep their case: folders are never changed, a name in capitals
# only (as typed unquoted) is found without regard to case and written in
# lower case when it is new, any other name is kept as it is; messages show
# the names as they are on the disk.
: rm -rf CaseDir && mkdir CaseDir && echo COUNT > CaseDir/Run.cmd
LINES;A (0,0,0),(100,50,0);;
NUMERICS ZA
ZA = 3
SAVE CaseDir/MyModel;
SAVE CASEDIR/PLAIN;
PREVIEW file='CaseDir/Out.PNG'
VARIABLES CASEDIR/VARS
VARIABLES CaseDir/Kept
M2ASCII CASEDIR/MYMODEL
COPY CASEDIR/PLAIN, CaseDir/Copy
GET $CASEDIR/MYMODEL
GET $casedir/plain
COUNT
DO CASEDIR/RUN
: ls CaseDir
