// Where the DUZ records go: the output layer unless test support puts its
// own writer in place (the programs never do).
#pragma once

using DuzWriter = void (*)(const char *bytes, int count);

DuzWriter &duz_writer();  // null: the output layer
