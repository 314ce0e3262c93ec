# Save the model as: the file named in the save dialog goes to SAVE.
MENU_ACTION = 'SAVE'
MENU_VALUE = ''
FILE MENU_VALUE, saveas, full=yes, title='Save the model as'
PYTHON helps/velko9/menu_run
