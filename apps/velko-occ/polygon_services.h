// The polygon operations' services to the model's by-reference interface:
// the boolean of two surfaces behind polyop and the punching of an index's
// items behind punch_lists_ref; and the construction commands' polygon
// punch behind the model's joining of adjacent triangles.
#pragma once

// Fills the hook slots of the model that reach the polygon operations.
void attach_polygon_services();
