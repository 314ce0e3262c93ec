# A command file runs a script that moves, measures and recolours the
# model and writes and reads back its exchange files (the reader's lines
# come first: the script's own output follows when it has run).
PYTHON data/model
kolvar off
