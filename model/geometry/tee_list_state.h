// The tee list of the hidden-line pass (geometry_tees.cpp) while it lives,
// null otherwise: for the code beside it; the pass itself reaches the list
// only through the routines of geometry_tees.h.
#pragma once

struct ItemList;

extern ItemList *g_tee_list;
