# RESET deletes the whole model: a changed model is first written to the
# recovery file when the recovery save is on (GET in another workspace
# brings it back), and item ids start again at 101.
SAVE ON, 5, backup
LINES;A (0,0,0),(10,0,0);;
LINES;A (0,0,0),(0,10,0);;
RESET
CHECK all, l
LINES;A (0,0,0),(0,0,10);;
CHECK all, l
STACK 2
MOVE (0,0,0)
GET $backup
CHECK all, l
