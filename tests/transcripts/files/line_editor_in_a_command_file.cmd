# EDIT inside a command file runs the line editor on the lines that follow
# it: input up to an empty line, a substitution on every line, and E writes
# the file and hands the command file back.
: rm -f notes.cmd
DO data/edit_notes.mac
: cat -A notes.cmd
