// The cloth statements' operations on the cloth table: 1 create, delete,
// show or hide; 2 dither; 3 brighten; 4 smooth; 6 rotate; 7 stretch;
// 8 square up; 9 rectify or scale; 12 fit the view; 13 move; 14 save.
// Errors are "(E) " lines or the operations' own messages, with the
// IF-error flag 3.
#pragma once

#include "commands/solids/statements/image_params.h"

void cloth_operation(int operation, const ClothParams &options);
