# Run a Python script: the file chosen in the file dialog goes to PYTHON.
MENU_ACTION = 'PYTHON'
MENU_VALUE = ''
FILE MENU_VALUE, full=yes, title='Run a Python script'
PYTHON helps/velko9/menu_run
