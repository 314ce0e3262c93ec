// The scripting layer (the Python interpreter host and its modules, with
// the Python library) is a shared object of its own, libvelko_scripting.so
// beside the program or in its lib/velko-occ folder, loaded when KOLVAR or
// PYTHON first asks for the interpreter: a start that runs no script maps
// no Python library. Until then the hooks that lead to the host hold
// loading entries; the questions they answer (is an interpreter running,
// does the console take this line) are answered "no" without loading it.
#pragma once

// Fills the hooks of the scripting layer at start-up: with the layer
// itself where the program is linked with it (the tests), else with the
// loading entries.
void script_layer_install();
// Loads the layer if it is not loaded yet; 1 when it is loaded, else 0
// with an "(E) " line saying why.
int script_layer_load();
// Declares the exchange variables at the outermost variable level:
// Py___V1___ (numeric), Py___P1___ and Py___P2___ (points, undefined),
// Py___S1___, Py___PNAME___ and Py___FETCH___ (empty strings) and
// Py___SIN___ (a numeric array of 128 elements).
void declare_script_exchange_vars();
