# Runs the statement of a shipped menu entry with what its dialog gave:
# MENU_ACTION holds the statement's words, MENU_VALUE the file the file
# dialog chose or the values the prompt dialog took. An empty value (the
# dialog was cancelled) runs nothing. A file name goes into the statement
# quoted, so a name with blanks stays one name; a name or a value that
# could end the statement early (a quote, a ";", a line end) is refused,
# so that what a dialog gives never runs as further statements.
action = (Velko.getstring('MENU_ACTION') or '').strip()
value = (Velko.getstring('MENU_VALUE') or '').strip()
Velko.setstring('MENU_VALUE', '')
# The statements that take a file name; the others take typed values.
quoted = action.upper() in ('UPDATE', 'SAVE', 'IMPORT', 'EXPORT', 'DUMP', 'DO', 'PYTHON')
if action and value:
    if any(c in value for c in "'\";\n\r"):
        Velko.parse("TELL '(E) The name or values may not hold quotes, semicolons or line ends'")
    elif quoted:
        Velko.parse("%s '%s'" % (action, value))
    else:
        Velko.parse("%s %s" % (action, value))
