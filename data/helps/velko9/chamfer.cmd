# Chamfer (name, edge, distance): the values typed in the prompt dialog follow CHAMFER,
# as they would on the command line: the answer is read as one line, commas and all.
MENU_ACTION = 'CHAMFER'
MENU_VALUE = ''
PROMPT prompt='Chamfer (name, edge, distance)' : l MENU_VALUE
PYTHON helps/velko9/menu_run
