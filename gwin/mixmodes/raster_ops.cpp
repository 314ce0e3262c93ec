// Mix modes on pixels and the MASKMODE names.
#include "gwin/mixmodes/raster_ops.h"

namespace {

// Combines pixels by bitwise arithmetic with no state of its own: each operation strips its inputs
// to the 24 colour bits, picks one expression by number and strips the result again.
// rop2_from_mask_mode turns a name into a mode for rop2_apply, and its 0 for an unmatched name
// leaves the choice of a fallback to the caller.
constexpr uint32_t kBits = 0x00FFFFFF;

}  // namespace

uint32_t rop2_apply(int mode, uint32_t pen, uint32_t pixel) {
    const uint32_t p = pen & kBits, d = pixel & kBits;
    uint32_t r;
    switch (mode) {
        case R2_BLACK: r = 0; break;
        case R2_NOTMERGEPEN: r = ~(p | d); break;
        case R2_MASKNOTPEN: r = ~p & d; break;
        case R2_NOTCOPYPEN: r = ~p; break;
        case R2_MASKPENNOT: r = p & ~d; break;
        case R2_NOT: r = ~d; break;
        case R2_XORPEN: r = p ^ d; break;
        case R2_NOTMASKPEN: r = ~(p & d); break;
        case R2_MASKPEN: r = p & d; break;
        case R2_NOTXORPEN: r = ~(p ^ d); break;
        case R2_NOP: r = d; break;
        case R2_MERGENOTPEN: r = ~p | d; break;
        case R2_MERGEPENNOT: r = p | ~d; break;
        case R2_MERGEPEN: r = p | d; break;
        case R2_WHITE: r = kBits; break;
        default: r = p; break;  // R2_COPYPEN
    }
    // Complements set the top byte, so it is cleared here: R2_NOT on 0x00FF0000 gives 0xFF00FFFF,
    // returned as 0x0000FFFF.
    return r & kBits;
}

// Kinds and mix modes are numbered separately and must not be exchanged: 7 is PATCOPY here but
// R2_XORPEN in rop2_apply. The brush affects the result only for MERGECOPY, PATCOPY, PATINVERT and
// PATPAINT.
uint32_t rop3_apply(int kind, uint32_t brush, uint32_t source, uint32_t pixel) {
    const uint32_t p = brush & kBits, s = source & kBits, d = pixel & kBits;
    uint32_t r;
    switch (kind) {
        case kRopBlackness: r = 0; break;
        case kRopDstInvert: r = ~d; break;
        case kRopMergeCopy: r = p & s; break;
        case kRopMergePaint: r = ~s | d; break;
        case kRopNotSrcCopy: r = ~s; break;
        case kRopNotSrcErase: r = ~(s | d); break;
        case kRopPatCopy: r = p; break;
        case kRopPatInvert: r = p ^ d; break;
        case kRopPatPaint: r = p | ~s | d; break;
        case kRopSrcAnd: r = s & d; break;
        case kRopSrcErase: r = s & ~d; break;
        case kRopSrcInvert: r = s ^ d; break;
        case kRopSrcPaint: r = s | d; break;
        case kRopWhiteness: r = kBits; break;
        default: r = s; break;  // kRopSrcCopy
    }
    return r & kBits;
}

int rop2_from_mask_mode(const std::string &value) {
    static const struct {
        const char *name;
        int mode;
    } kNames[] = {
        {"R2_MERGEPEN", R2_MERGEPEN},       {"R2_XORPEN", R2_XORPEN},
        {"R2_COPYPEN", R2_COPYPEN},         {"R2_MASKNOTPEN", R2_MASKNOTPEN},
        {"R2_MASKPENNOT", R2_MASKPENNOT},   {"R2_NOTMASKPEN", R2_NOTMASKPEN},
        {"R2_MERGENOTPEN", R2_MERGENOTPEN}, {"R2_MASKPEN", R2_MASKPEN},
        {"R2_MERGEPENNOT", R2_MERGEPENNOT}, {"R2_NOP", R2_NOP},
        {"R2_NOT", R2_NOT},                 {"R2_NOTCOPYPEN", R2_NOTCOPYPEN},
        {"R2_NOTMERGEPEN", R2_NOTMERGEPEN}, {"R2_NOTXORPEN", R2_NOTXORPEN},
        {"TRANSPARENT", R2_MERGEPEN},
    };
    for (const auto &n : kNames)
        if (value == n.name) return n.mode;
    // No mode has the value 0, so it cannot be mistaken for a match; R2_BLACK and R2_WHITE also
    // end here, as the table leaves them out.
    return 0;
}
