# DUMP opens a plot file, hands its view statements (separated by ";") to
# their own families and closes the file at the line end; DRAW draws it
# back, as it draws plots of either byte order and of the word-coded form.
# A plot file that cannot be made ends the statement before its view
# statements. An inner statement that is no view statement is a syntax
# error and still closes the plot output. DRAW of a missing file or of a
# file that is no plot reports it.
DUMP views, HIDE; SHOW
IFERROR TELL 'never shown: the view statements ran into the plot file'
DRAW views
IFERROR TELL 'never shown: an empty plot draws'
DUMP nofolder/views, HIDE; SHOW
IFERROR TELL 'plot output not started: the view statements did not run'
DUMP broken, LINES
IFERROR TELL 'syntax error'
DRAW broken
IFERROR TELL 'never shown: the broken dump was closed'
DRAW data/square, m=3, data/swapped, data/coded
IFERROR TELL 'never shown: both byte orders and the coded form draw'
DRAW missing
IFERROR TELL 'missing plot reported'
DRAW data/notplot
IFERROR TELL 'not a plot: reported'
DRAW data/square, m=0
