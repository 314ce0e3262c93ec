// The snap settings record and its setters.
#include "graphics/picking/snap_settings.h"

SnapSettings &snap_settings() {
    static SnapSettings s;
    return s;
}

extern "C" {

void snap_set_switch(int value) { snap_settings().on = value; }
void snap_set_mode(int value) { snap_settings().mode = value; }
void snap_set_shape(int value) { snap_settings().shape = value; }
void snap_set_lock(int value) { snap_settings().lock = value; }

}  // extern "C"
