// The input request of the point-input statements: one or two points
// clicked in the current graphics window with a rubber band between them,
// stored into named point variables, with an optional text answer, a
// time-out and an input plane the clicks land on.
#pragma once

#include <string>

// Filled by the statement before arm_point_input runs.
struct InputRequest {
    // 1 one point; 2 two points with a line band, 3 with a box band, 6 with
    // a line band through both; 4, 5, 10, 11 one point with that band.
    int kind = 1;
    std::string first_name, second_name;  // point variables ("" none)
    std::string text_name;                // text variable of a typed answer ("" none)
    std::string prompt;                   // shown on the message lines ("" none)
    int time_out_ms = 0;                  // 0 none
    double plane[6] = {0, 0, 0, 0, 0, 0}; // origin and normal; all zero: the view's own depth
    int preselect = 0, snap = 0;          // the pick switches: pick mode 1, 2 or 3 of the waits
    int band_style = 0;                   // the band's other style (kinds 8, 9, 10 of the window layer)
};

InputRequest &input_request();

// The stage of the running request: 0 idle, 1 the first point awaited, 2
// the second.
int input_stage();

// Runs the request: waits for the first point (and for kinds 2, 3 and 6
// the second), each click made a model point (on the plane when one is
// given, else at the current point's depth) and stored in its variable.
// The right button at the first point cancels; at the second point of a
// two-point kind it makes the clicked point the new first point. A typed
// answer stores the pointer's point as the first point and the text in the
// text variable and ends the request. 1 when every point was given (or a
// text answered); 0 when cancelled, timed out or unanswered (variables
// given before stay); -1 when there is no graphics input at all.
int arm_point_input();

// The model point of a pipeline pixel (y upward): where the ray through the
// pixel meets the plane (origin, normal), else false (the ray runs along
// the plane or the plane lies behind the eye).
bool pixel_on_plane(int px, int py, const double plane[6], double out[3]);
