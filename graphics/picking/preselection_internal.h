// Inside the graphics library only: the id of the item the pick front shows
// pre-selected (-1 none), which pick_front.cpp keeps and the test support
// reads (graphics/testing).
#pragma once

int &preselected_item_id();
