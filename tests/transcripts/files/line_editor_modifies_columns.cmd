# The line editor's modify command: each edit line after it changes the
# line column by column (a blank keeps a character, D deletes one, another
# letter replaces from there on); an empty line ends the modification.
: printf 'abcdef\n' > columns.cmd
DO data/edit_columns.mac
TYPE columns.cmd
