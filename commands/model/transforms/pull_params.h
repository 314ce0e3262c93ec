// PULL: the drag of partition items whose parameters the solids commands
// and the scripting layer set through the routines below; pull_run checks
// them and hands the drag to the transform worker.
#pragma once

struct PullVariable {
    char name[32] = {};  // at most 31 characters
    int index = 0;
    int given = 0;
};

struct PullParams {
    int no_mode = 1;     // no mode chosen since the reset
    int translate = 0;
    int rotate = 0;
    int direction = 0;
    double direction_points[2][3] = {{0, 0, 0}, {0, 0, 0}};
    double centre[3] = {0, 0, 0};
    int centre_given = 0;
    int option_l = 0;
    int option_p = 0;
    PullVariable references[2];
    int started = 0;     // between pull_reset and the end of pull_run
};

PullParams &pull_params();

// The pull time-out of the model database (SET pulltimeout=): a non-zero
// value switches it on with that value, 0 switches it off (the start).
struct PullTimeout {
    int on = 0;
    int value = 0;
};
void set_pull_timeout(int value);
const PullTimeout &pull_timeout();

extern "C" {
// Clears the transform and region blocks, option p, the mode flags and the
// centre flag; sets the no-mode flag and marks the pull started. Option l
// and the two references stay as they were set.
void pull_reset(void);
// Choose a mode (each clears the no-mode flag).
void pull_set_translate(void);
void pull_set_rotate(void);
void pull_set_direction(const double first[3], const double second[3]);
void pull_set_rotate_centre(const double centre[3]);
void pull_set_l_option(void);
void pull_set_p_option(void);
// The two variable references (which 0 or 1): the name is cut to 31
// characters.
void pull_set_reference(int which, const char *name, int index);
// Refuses with the error line "parameter error" when two of translate,
// rotate and direction are set, or option l is set while no mode is
// chosen. Otherwise copies option p into the points flag, runs the
// transform worker with code 11, reads the current point again and marks
// the pull finished. Returns the worker's result: 1 done, else 0.
int pull_run(void);
}
