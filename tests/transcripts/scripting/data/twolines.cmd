NUMERIC V1
PYTHON data/twolines
COUNT i=l, V1
TELL 'lines', V1
