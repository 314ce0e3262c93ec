// The cloth statements' operations on the cloth table: 1 create, delete,
// show or hide; 2 dither; 3 brighten; 4 smooth; 6 rotate; 7 stretch;
// 8 square up; 9 rectify or scale; 10 cut to an area or clear it; 12 fit
// the view; 13 move; 14 save; 15 square filters; 16 paste an area of one
// cloth into another; 5 paint on it with the mouse.
// Errors are "(E) " lines or the operations' own messages, with the
// IF-error flag 3.
#pragma once

#include "commands/solids/statements/image_params.h"

void cloth_operation(int operation, const ClothParams &options);
