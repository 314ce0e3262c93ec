// The module Modify: the transformations and drags of the partition's
// items (modify_transforms.cpp) and the changes of their attributes, texts
// and dimensions (modify_attributes.cpp).
#pragma once

#include <vector>

#include "scripting/modules/module_registry.h"

void modify_transform_methods(std::vector<ScriptMethodImpl> *rows);
void modify_attribute_methods(std::vector<ScriptMethodImpl> *rows);
// Both tables in one.
const ScriptMethodImpl *modify_methods(int *count);
