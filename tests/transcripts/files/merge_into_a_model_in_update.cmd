# With partitions on, merging a file into the model in update is announced
# and asked first; the text-only mode has no way to ask, so it goes on.
LINES;A (0,0,0),(10,0,0);;
SAVE part;
KILL all
UPDATE part
PARTITION on
GET $part
NUMERICS N
COUNT N
TELL 'items after the merge', N
