// The two simplest kinds: the node point (a marker at one point) and the
// guide line (an unbounded line through a point), with their init and
// create hooks, and the handle of the item the builders made last.
#pragma once

extern "C" {
// Node and guide init: the cursor point is saved, point slot 0 is given
// as the cursor point and points given later follow the cursor. The guide
// line also takes dash 0.
void node_init(void);
void guide_init(void);
// Builds the node point at point slot 0 (nothing when slot 0 is not
// given): the marker is the first character of the first text line, "*"
// when that line is empty. A refusing builder leaves its status as the last
// status and the IF-error flag 3; otherwise the new item is committed. In
// both cases the saved cursor point is put back.
void node_create(void);
// Builds the guide line from point slot 0 towards point slot 1 (when not
// given, one unit along x; coincident points run along x), its pen word
// packed from pen, dash and thickness. Status and cursor as node_create.
void guide_create(void);
// The handle of the last item created in the active workspace, 0 when none.
int last_item_handle(void);
}
