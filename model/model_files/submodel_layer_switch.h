// The submodel-layer switch (model_file_hooks.cpp; on at start-up): no
// statement sets it, so only the code beside it and the test support reach
// the word itself; everyone else reads it through submodel_layer_switch().
#pragma once

extern int submodel_layer_switch_on;
