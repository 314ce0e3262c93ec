// REVOLUTION's solids: a closed planar profile turned about an axis in
// equal steps into a faceted solid of revolution, one ring of faces per
// step, capped at both ends or closed into a ring by a full turn.
#pragma once
#include <cstdint>
#include <string>

// Turns the profile held in the shared bottom array (count points, flags
// "1" crease, "0" smooth) about the axis a -> b by angle (radians,
// counter-clockwise about the axis) in steps and writes the solid file.
// 1 with the instance left in memory (*id); 0 after "ADVOPS : error in
// sweep" with nothing left.
int sweep(const char *name, int32_t *id, const double a[3], const double b[3], int count, double angle, int steps,
          const std::string &flags);

// REVOLUTION's worker: mode 1 takes the profile from the first point range,
// its flags from the first profile text and the angle from number 1; mode
// 2 the profile from the first data file (number 2 its point count) and
// the angle from number 1. The axis is the two axis points; the steps per
// full turn are the arc approximation count (at most 100). 1 on success;
// 0 with the IF-error flag set.
int revolution_worker(int mode);
