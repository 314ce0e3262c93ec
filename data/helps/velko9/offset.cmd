# Offset (name = layer, distance): the values typed in the prompt dialog follow OFFSET,
# as they would on the command line: the answer is read as one line, commas and all.
MENU_ACTION = 'OFFSET'
MENU_VALUE = ''
PROMPT prompt='Offset (name = layer, distance)' : l MENU_VALUE
PYTHON helps/velko9/menu_run
