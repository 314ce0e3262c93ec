// Attaching the display pipeline to the model library's by-reference item
// interface (model/api/api_hooks.h).
#pragma once

// Fills api_display_hooks() with the view, highlight and drawing services,
// api_service_hooks() with the line clipping, and the window entries of the
// setters (attach_model_api_window_hooks); called when the graphics start.
void attach_model_api_hooks();

// Fills the window entries of settings_display_hooks() (model/api/api_settings.h):
// whether windows are present, raising the graphics or dialogue window, and
// the alternate locator area.
void attach_model_api_window_hooks();
