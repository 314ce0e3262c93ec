# Chamfer (name, edge, distance): the values typed in the prompt dialog follow CHAMFER,
# as they would on the command line.
MENU_ACTION = 'CHAMFER'
MENU_VALUE = ''
PROMPT prompt='Chamfer (name, edge, distance)' : MENU_VALUE
PYTHON helps/velko9/menu_run
