# The command file run first saves with a description on the lines that
# follow SAVE, up to an empty line, and goes on after it.
TYPE filed.des
TYPE plain.des
IFERROR TELL 'no description file for plain'
