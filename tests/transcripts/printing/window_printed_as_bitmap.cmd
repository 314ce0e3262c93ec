LINES;A (0,0,0),(600,400,0);;
PRINT
: test -s velko-print.pdf && head -c 5 velko-print.pdf && echo
environment PRINT_FILE = 'window.png'
PRINT
: test -s window.png && head -c 4 window.png | tail -c 3 && echo
print notes
