# Runs the statement of a shipped menu entry with what its dialog gave:
# MENU_ACTION holds the statement's words, MENU_VALUE the file the file
# dialog chose or the values the prompt dialog took. An empty value (the
# dialog was cancelled) runs nothing. A file name goes into the statement
# quoted, so a name with blanks stays one name (DO takes it bare, so it
# refuses a name that would end early); a name or a value that
# could end the statement early (a quote, a ";", a line end) is refused,
# so that what a dialog gives never runs as further statements.
action = (Velko.getstring('MENU_ACTION') or '').strip()
value = (Velko.getstring('MENU_VALUE') or '').strip()
Velko.setstring('MENU_VALUE', '')
# The statements that take a file name; the others take typed values.
quoted = action.upper() in ('UPDATE', 'SAVE', 'IMPORT', 'EXPORT', 'DUMP', 'PYTHON')
# DUMP writes what the statements after its name draw: the view as shown.
after = {'DUMP': ', SHOW'}.get(action.upper(), '')
# DO reads its file name as written, up to a blank, a comma, a bracket or
# one of = % # $ (what may follow the name are the command file's values).
bare = action.upper() == 'DO'
if action and value:
    if any(c in value for c in "'\";\n\r"):
        Velko.parse("TELL '(E) The name or values may not hold quotes, semicolons or line ends'")
    elif bare and any(c in value for c in " \t,()=%#$"):
        Velko.parse("TELL '(E) A command file name may not hold blanks, commas, brackets or = % # $'")
    elif bare:
        Velko.parse("%s %s" % (action, value))
    elif quoted:
        Velko.parse("%s '%s'%s" % (action, value, after))
    else:
        Velko.parse("%s %s" % (action, value))
