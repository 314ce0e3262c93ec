// The window layer's binary raster operations (mix modes) on 0x00RRGGBB
// pixels, written bit by bit: R2_BLACK 1 to R2_WHITE 16 with the standard
// values, each a bitwise function of the pen (or brush) and the pixel
// already there; and the MASKMODE names that choose the mix of pattern fills.
#pragma once

#include <cstdint>
#include <string>

enum Rop2 {
    R2_BLACK = 1,
    R2_NOTMERGEPEN = 2,
    R2_MASKNOTPEN = 3,
    R2_NOTCOPYPEN = 4,
    R2_MASKPENNOT = 5,
    R2_NOT = 6,
    R2_XORPEN = 7,
    R2_NOTMASKPEN = 8,
    R2_MASKPEN = 9,
    R2_NOTXORPEN = 10,
    R2_NOP = 11,
    R2_MERGENOTPEN = 12,
    R2_COPYPEN = 13,
    R2_MERGEPENNOT = 14,
    R2_MERGEPEN = 15,
    R2_WHITE = 16,
};

// The new pixel for the mix mode from the pen P and the pixel D (colour bits
// only); an unknown mode is R2_COPYPEN.
uint32_t rop2_apply(int mode, uint32_t pen, uint32_t pixel);

// The mix mode a MASKMODE value names (the R2_ names of the 14 pen modes
// R2_NOTMERGEPEN .. R2_MERGEPEN, and "TRANSPARENT", which merges); the
// comparison is case-sensitive and whole. 0 when the value names none.
int rop2_from_mask_mode(const std::string &value);
