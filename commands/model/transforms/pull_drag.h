// The PULL drag: the partition items follow the pointer, freely or along a
// direction, or turn with it about a centre, until a click ends it.
#pragma once

// Runs the drag of the partition items for the pull parameters: translate
// (also with no mode chosen) moves them by the pointer's move taken into the
// model at the depth of the current point; direction moves them only by the
// part of that move along the direction from the first direction point to
// the second; rotate turns them about the axis towards the viewer through
// the rotation centre (the current point when none was given) by the angle
// the pointer turns about the centre's pixel. Each step redraws the window;
// a click (or the end of input) ends the drag. A direction of zero length:
// "parameter out of range"; a centre whose pixels cannot be taken back
// into the model (behind the eye): an "(E) " line (both set IF-error). Returns 1 when the drag ran, else 0.
int pull_drag();
