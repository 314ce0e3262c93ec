# With partitions on (and incidence numbering set up), each submodel
# instance that GET makes takes the next sequence number of the workspace.
# The model saved with them carries the counter: UPDATE takes it back, the
# merged instances keep their numbers and the next instance goes on from
# there.
LINES;A (0,0,0),(10,0,0);;
SAVE part;
KILL all
PARTITION on
GET part
GET part
SAVE both;
KILL all
UPDATE both
PARTITION on
GET part
M2ASCII refs, partition
TYPE refs.asc
