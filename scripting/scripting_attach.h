// The scripting layer's part of the program's start-up: the hooks through
// which the statements, the polling wait and the status listing reach the
// interpreter host, and the command-language variables the methods
// exchange values through.
#pragma once

// Fills the hooks of the layers below.
void scripting_attach();
// Declares the exchange variables at the outermost variable level:
// Py___V1___ (numeric), Py___P1___ and Py___P2___ (points, undefined),
// Py___S1___, Py___PNAME___ and Py___FETCH___ (empty strings) and
// Py___SIN___ (a numeric array of 128 elements).
void declare_script_exchange_vars();
