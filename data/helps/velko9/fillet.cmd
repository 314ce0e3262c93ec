# Fillet (name = layer, kind, ...): the values typed in the prompt dialog follow FILLET,
# as they would on the command line: the answer is read as one line, commas and all.
MENU_ACTION = 'FILLET'
MENU_VALUE = ''
PROMPT prompt='Fillet (name = layer, kind, ...)' : l MENU_VALUE
PYTHON helps/velko9/menu_run
