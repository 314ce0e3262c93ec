// The current point (the cursor point of the graphics window) and point
// input for the command language's point expressions and the point-buffer
// builders: reading and setting the current point, a point read for a
// command, a point digitised while a pick statement runs, and an item
// picked at a point under a pick qualifier.
#pragma once

// The ray pick of the display: snaps the point under the pick-mode word;
// *status 0 when a snap kind applied. Empty until the display's ray pick
// is built: point_pick_qualified then says so and fails.
struct PointPickHooks {
    void (*pick_by_raytrace)(double point[3], int pick_mode, int interactive, int *status) = nullptr;
};
PointPickHooks &point_pick_hooks();

// The start-up snap mask: bits 1, 2, 5, 11 and 14.
const int kDefaultPickMode = 1 + 2 + 16 + 1024 + 8192;

extern "C" {
// Copies the current point.
void cursor_get_point(double point[3]);
// Makes the point the current point and refreshes the graphics output
// (flashc 0), which echoes it with message (4,46) when the readout is on
// and it differs from the point echoed last.
void cursor_set_point(const double point[3]);
// Unless messages are suppressed prints message (12,19), then reads a
// point for the command through the display's point input. 1 when a point
// was given; 0 otherwise (the point input said why).
int point_input_command(double point[3]);
// Digitises a point. While a pick statement runs, the current point and
// the last-result word are kept across the digitising. 1 when given.
int point_digitise_selecting(double point[3]);
// The pick-mode word of a qualifier character: at position k (1..11) of
// "XETNL$DCPGS" (upper or lower case) bit k, plus bit 14 for k below 9;
// the snap mask setting (SET latch=; kDefaultPickMode at start-up) for any
// other character.
int pick_mode_of_qualifier(int qualifier);
// Picks an item at the point with the qualifier's pick-mode word; with
// interactive set the point is digitised first (an abandoned digitising
// ends with *status 0 and nothing picked). Found: the point is the snapped
// point, the last-result word 1, *status 1. Not found: the point becomes
// the current point, the last-result word -1, *status 0.
void point_pick_qualified(int qualifier, int interactive, double point[3], int *status);
// The interactive point of a point word (the value hook of the command
// language): kind 5 (L with its latch letter) digitises a point and picks
// at it with the latch's pick mode (point_pick_qualified; 1 when a snap
// kind applied); kinds 3 (J) and 4 (G) give the clicked point (1 given).
int cursor_qualified_point(int kind, int latch, double point[3]);
}
