// The current model file name the spill of an item-list read forms its
// part names from (item_list_spill.cpp): set through
// set_current_model_file_name; no statement reports it, so only the code
// beside it and the test support read the text itself.
#pragma once

#include <string>

std::string &current_model_file_name_text();
