// Two controls of panels that are windows of their own: the host of a
// graphics window (kind 502), a graphics view inside the panel that shows
// and takes the input of the graphics window the kernel attaches to it,
// and a control of a class a plug-in registered by name (code 99), drawn
// by the plug-in's paint and told of clicks.
#pragma once

#include <wx/window.h>

#include <string>

#include "gwin/panels/panel_shell.h"

// The view of graphics window window at the request's place in the parent;
// when the view goes (its panel is removed) the graphics window is deleted.
wxWindow *make_graphics_host(const ControlRequest &r, wxWindow *parent, int window);
// A control of the registered class at the place, null when no plug-in
// registered the class.
wxWindow *make_registered_control(const std::string &class_name, const std::string &text, int id, wxWindow *parent,
                                  const wxPoint &at, const wxSize &size);
