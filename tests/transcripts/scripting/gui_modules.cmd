# A script builds a panel with a field, a grid and a list window, asks a
# question nobody can answer here, sets a function key and reads the keys
# back; the ribbon is the window's, which the text-only mode does not have.
PYTHON data/panel
TYPE l.txt
