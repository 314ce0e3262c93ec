// The painter's order of the surface items of an index for the current
// view: farthest first, nearest last, reached through the by-reference
// item-projection entry of the plug-in interface.
#pragma once

extern "C" {
// Puts the plain surfaces of the index (type 1 items that no joined item
// continues) after its other members, by decreasing depth along the view
// direction (equal depths keep their order). Kind 3 PARTITION, 5
// FOREGROUND (partitions switched on first; 0 when that fails), 7 the
// named index of name_length characters; any other kind, a missing or an
// empty index: 1 and nothing changes.
//
// The depth of a surface is its points' mean taken along the view
// direction from the eye in a perspective view; in a standard view from
// the nearest plain surface, which a standard view always shows. A
// surface behind the eye leaves a named index; in PARTITION or FOREGROUND
// it keeps its place, since an item out of its reserved index would be
// out of the model's drawing and walks. When no surface lies in front of
// the eye the index is left unchanged. 1 done, 0 when the index cannot be
// rewritten (it is then as it was).
int surfaces_depth_sort(int kind, int name_length, const char *name);
}

// Fills the plug-in interface's item-projection slot.
void attach_surfaces_depth_sort();
