# Open a model: the file chosen in the file dialog goes to UPDATE.
MENU_ACTION = 'UPDATE'
MENU_VALUE = ''
FILE MENU_VALUE, full=yes, title='Open a model'
PYTHON helps/velko9/menu_run
