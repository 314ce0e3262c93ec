// The module Velko: command text for the command language, its variables
// of all six kinds, and the message window.
#pragma once

#include <string>

#include "scripting/modules/module_registry.h"

const ScriptMethodImpl *velko_methods(int *count);

// Velko.printout and Velko.printerr of one text, the capture cycle's
// printers: printout in pieces that fit a message line, printerr with
// "(E) " in front.
void velko_printout_text(const std::string &text);
void velko_printerr_text(const std::string &text);
// Velko.parse: the text with a newline as a single-line input level.
void velko_parse_text(const std::string &text);
