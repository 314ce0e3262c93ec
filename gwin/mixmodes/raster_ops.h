// The window layer's binary raster operations (mix modes) on 0x00RRGGBB
// pixels, written bit by bit: R2_BLACK 1 to R2_WHITE 16 with the standard
// values, each a bitwise function of the pen (or brush) and the pixel
// already there; the MASKMODE names that choose the mix of pattern fills;
// and the raster operations of image copies, functions of the brush, the
// source pixel and the pixel already there.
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

// The raster operations of image copies by kind: 1 BLACKNESS, 2 DSTINVERT,
// 3 MERGECOPY, 4 MERGEPAINT, 5 NOTSRCCOPY, 6 NOTSRCERASE, 7 PATCOPY,
// 8 PATINVERT, 9 PATPAINT, 10 SRCAND, 11 SRCCOPY, 12 SRCERASE, 13 SRCINVERT,
// 14 SRCPAINT, 15 WHITENESS; any other kind is SRCCOPY.
enum ImageRop {
    kRopBlackness = 1,
    kRopDstInvert,
    kRopMergeCopy,
    kRopMergePaint,
    kRopNotSrcCopy,
    kRopNotSrcErase,
    kRopPatCopy,
    kRopPatInvert,
    kRopPatPaint,
    kRopSrcAnd,
    kRopSrcCopy,
    kRopSrcErase,
    kRopSrcInvert,
    kRopSrcPaint,
    kRopWhiteness,
};

// The new pixel for the image raster operation of the kind from the brush
// P, the source pixel S and the pixel D (colour bits only).
uint32_t rop3_apply(int kind, uint32_t brush, uint32_t source, uint32_t pixel);
