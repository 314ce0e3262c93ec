# The line editor's numbering, moves, copies, deletes, renumbering, case,
# substitutions, searches and partial writes; "!" ends it without writing.
: rm -f part.cmd
: printf 'existing\n' > lines.cmd
DO data/edit_commands.mac
TYPE lines.cmd
TYPE part.cmd
