# highlighting= refuses a pen, dash or thickness out of range and goes on
# with the rest of its list; off takes no list, and the option stands
# alone in its statement.
LINES 1;(0,0,0),(1,0,0);;
SET highlighting=on, m300
SET hi=on, t0, $256, m3
SET hi=on, t256, 2
SET hi=off, m3
SET hi=of
SET highlighting=on, bell=on
SET hi=off
TELL 'done'
