# Export to a BREP, IGES or SAT file: the file named in the save dialog goes to EXPORT.
MENU_ACTION = 'EXPORT'
MENU_VALUE = ''
FILE MENU_VALUE, saveas, full=yes, title='Export to a BREP, IGES or SAT file'
PYTHON helps/velko9/menu_run
