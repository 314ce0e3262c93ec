// The scripting layer's part of the program's start-up: the hooks through
// which the statements, the polling wait and the status listing reach the
// interpreter host. The command-language variables the methods exchange
// values through are declared by the program itself
// (apps/velko-occ/script_layer.h), before the layer is loaded.
#pragma once

// Fills the hooks of the layers below.
void scripting_attach();
