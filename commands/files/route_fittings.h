// The fittings of pipe routes: the model file of a component reference,
// placed by the retrieval worker at the route's insertion point with its x
// axis along the route.
#pragma once

// Fills the fitting entry of the pipe routes.
void route_fittings_attach(void);
