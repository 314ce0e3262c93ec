// Attaching the display pipeline to the model library's by-reference item
// interface (model/api_hooks.h).
#pragma once

// Fills api_display_hooks() with the view and highlight services; called
// when the graphics start.
void attach_model_api_hooks();
