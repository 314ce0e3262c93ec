# Write the view as a plot file: the file named in the save dialog goes to DUMP.
MENU_ACTION = 'DUMP'
MENU_VALUE = ''
FILE MENU_VALUE, saveas, full=yes, title='Write the view as a plot file'
PYTHON helps/velko9/menu_run
