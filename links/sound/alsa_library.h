// libasound is loaded when a sound is first played (alsa_entry_points.cpp).
#pragma once

#include <string>

// Loads libasound if it is not yet loaded; false, with the loader's reason
// in *error, when it cannot be loaded.
bool sound_library_ready(std::string *error);
