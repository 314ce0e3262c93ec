# Run a command file: the file chosen in the file dialog goes to DO.
MENU_ACTION = 'DO'
MENU_VALUE = ''
FILE MENU_VALUE, full=yes, title='Run a command file'
PYTHON helps/velko9/menu_run
