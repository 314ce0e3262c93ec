// The snap settings of the SNAP statement: the snap switch, its mode, the
// snap marker's shape and the lock that keeps the snap kind between picks.
// They are kept here for the pick code; nothing else changes with them.
#pragma once

struct SnapSettings {
    int on = 0;     // 1 snapping on
    int mode = 1;   // the snap mode
    int shape = 1;  // the marker shape
    int lock = 0;   // 1 the snap kind stays
};

// The one record (start-up values above).
SnapSettings &snap_settings();

extern "C" {
// Each stores its value as given.
void snap_set_switch(int value);
void snap_set_mode(int value);
void snap_set_shape(int value);
void snap_set_lock(int value);
}
