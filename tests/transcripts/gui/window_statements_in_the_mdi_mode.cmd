WINDOW 2
GWINDOW 5, delete
GWINDOW 3, ca
GWINDOW 3, title='Side', width=200, height=150
GWINDOW 3, cas
GWINDOW 1
GWINDOW 4, progid='Some.Control'
GWINDOW 3, delete, cascade
GWINDOW 3
