# Boolean (name = expression, r): the values typed in the prompt dialog follow BOOLEAN,
# as they would on the command line: the answer is read as one line, commas and all.
MENU_ACTION = 'BOOLEAN'
MENU_VALUE = ''
PROMPT prompt='Boolean (name = expression of fragments, r)' : l MENU_VALUE
PYTHON helps/velko9/menu_run
