# SAVE ON with an interval: once the model has changed that often, the next
# command writes the recovery copy, which GET brings back. A copy that
# cannot be written is reported once and the recovery save is switched off.
SAVE ON, 2, backup
LINES;A (0,0,0),(10,0,0);;
TELL 'one change: no copy yet'
LINES;A (0,0,0),(0,10,0);;
TELL 'two changes: the copy was written before this line'
STACK 2
GET $backup
M2ASCII copy
TYPE copy.asc
SAVE ON, 1, nofolder/backup
LINES;A (0,0,0),(0,0,10);;
TELL 'the copy failed and the recovery save is off'
LINES;A (0,0,0),(0,0,20);;
TELL 'no second report'
