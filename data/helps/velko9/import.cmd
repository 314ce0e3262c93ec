# Import a BREP or IGES file: the file chosen in the file dialog goes to IMPORT.
MENU_ACTION = 'IMPORT'
MENU_VALUE = ''
FILE MENU_VALUE, full=yes, title='Import a BREP or IGES file'
PYTHON helps/velko9/menu_run
