// Which turret positions of the plotter carry which pens before a plot:
// identical used pens share a position, masked positions are skipped, and
// on an online plotter that does not load its own pens the user is asked
// to load them.
#pragma once
#include <vector>

#include "plotutil/plot_settings.h"

// One position: the first pen loaded there and its force, speed and
// acceleration.
struct TurretRecord {
    int pen = 0;
    float motion[3] = {};
};

struct TurretLoad {
    int turret_use[kTurretPositions + 1] = {};  // first pen per position, 0 empty
    std::vector<TurretRecord> records;          // positions 1..n as handed to the device
};

TurretLoad &turret_load();

// 0 no used pen, 1 used pens without a colour only, 2 a used pen has one.
void pen_find_duplicates(int *status);
// 1 positions were assigned (and, online, the user went on), 0 none or
// the user aborted.
void pen_load_turrets(int *status);
