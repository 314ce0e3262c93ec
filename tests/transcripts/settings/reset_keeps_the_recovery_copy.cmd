# With a copy after every change, the copy that RESET writes of the model
# before deleting it is not replaced by the emptied model afterwards.
SAVE ON, 1, backup
LINES;A (0,0,0),(10,0,0);;
RESET
TELL 'after the reset'
STACK 2
GET $backup
CHECK all, l
