// Extrusions, revolutions and sweeps of curve and profile items into new
// items: a curve item swept gives a surface item, a profile item a body
// item (solid flag 1) or a shell item. Each checks its items first and
// prints the "(E) " line of a missing item or a wrong type; 1 when the new
// item was made, 0 otherwise (nothing made).
#pragma once

extern "C" {
// Along the vector from p1 to p2.
int sal_extrude_curve(int item_id, const double p1[3], const double p2[3]);
int sal_extrude_profile(int item_id, const double p1[3], const double p2[3], int solid);
// About the axis from p1 to p2 by the angle in degrees.
int sal_revolve_curve(int item_id, const double p1[3], const double p2[3], double angle);
int sal_revolve_profile(int item_id, const double p1[3], const double p2[3], double angle, int solid);
// Along the spine curve item.
int sal_sweep_curve(int item_id, int spine_id);
int sal_sweep_profile(int item_id, int spine_id, int solid);
// The statement forms: the item's type chooses the curve or profile entry.
int shape_item_extrude(int item_id, const double p1[3], const double p2[3], int solid);
int shape_item_revolve(int item_id, const double p1[3], const double p2[3], double angle, int solid);
int shape_item_sweep(int item_id, int spine_id, int solid);
}
