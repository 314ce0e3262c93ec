// The picks of solid-instance items that the display's ray picking takes
// from the solid commands: the pick ray against an instance item's solid
// (hits go to the pick state as pieces of the item), and the faces of an
// instance item for a pick that tests faces itself. The program's start-up
// fills the table; an empty slot means instance items cannot be picked.
#pragma once

struct SolidPickHooks {
    // Offers the nearest face of the item's solid that the pick ray meets
    // (and, when pick_mode is 7, the edges of that face) to the pick state.
    // *status 0 done, hit or not; 1 after a message when the item's solid
    // cannot be had.
    void (*pick_hit)(const int *item_id, const int *pick_mode, int *status) = nullptr;
    // The faces of the item's solid as placed: a kernel array of
    // PickFaceRecord (*face_list) and their number; at most faces_requested
    // when that is positive. *status 1 when none are requested or the solid
    // cannot be had.
    void (*pick_faces)(const int *item_id, const int *faces_requested, int *face_list, int *count,
                       int *status) = nullptr;
};
SolidPickHooks &solid_pick_hooks();

// One face loop as pick_faces lists it: a kernel array of its points (three
// doubles each, in world coordinates) with their number, whether the loop
// is a hole of the face listed before it, and the face normal.
struct PickFaceRecord {
    int points;
    int count;
    int hole;
    int unused;
    double normal[3];
};
