// The expand boxes of panel trees.
#include "shell/core/controls/tree_box_rules.h"

#include <cctype>

namespace {

// The cast matters because std::toupper is undefined for negative values, which a plain char above
// 127 can be.
std::string upper(std::string text) {
    for (char &c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

constexpr std::uint32_t kClear = 0x00000000;
constexpr std::uint32_t kSign = 0xFF000000;

std::uint32_t rgb(int r, int g, int b) { return 0xFF000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b); }

// The box's face: white at the top shading to grey (light blue under the
// mouse) at the bottom.
std::uint32_t face(int y, bool hover) {
    // t runs from 0 in the top row to 255 in the bottom row, so the bottom is 197, 197, 189 plain
    // and 215, 235, 255 under the mouse.
    const int t = y * 255 / (kTreeBoxSide - 1);
    const int r = 255 - t * (hover ? 40 : 58) / 255, g = 255 - t * (hover ? 20 : 58) / 255, b = 255 - t * (hover ? 0 : 66) / 255;
    return rgb(r, g, b);
}

// The plus or minus inside a box.
bool on_sign(int x, int y, bool collapsed) {
    // The odd side of 9 gives a true middle, 4. The bar covers 2 to 6, which leaves one pixel of
    // face between sign and border; only a collapsed box gets the upright stroke that makes a
    // plus.
    const int mid = kTreeBoxSide / 2;
    const bool across = y == mid && x >= 2 && x <= kTreeBoxSide - 3;
    const bool down = collapsed && x == mid && y >= 2 && y <= kTreeBoxSide - 3;
    return across || down;
}

std::uint32_t square(int x, int y, bool collapsed, bool hover) {
    const int last = kTreeBoxSide - 1;
    if (x == 0 || y == 0 || x == last || y == last) return hover ? rgb(0x3C, 0x7F, 0xB1) : rgb(0x91, 0x9B, 0x9C);
    return on_sign(x, y, collapsed) ? kSign : face(y, hover);
}

std::uint32_t round(int x, int y, bool collapsed, bool hover) {
    // Distances from the centre, in halves of a pixel.
    const int dx = 2 * x - (kTreeBoxSide - 1), dy = 2 * y - (kTreeBoxSide - 1);
    // Squared lengths are compared, so no root is needed. With side 9 the limits are 81 and 49:
    // corner (0,0) gives 64 + 64 = 128 and is clear, (1,1) gives 72 and is ring, (2,2) gives 32
    // and is inside.
    const int d2 = dx * dx + dy * dy, outer = kTreeBoxSide * kTreeBoxSide, inner = (kTreeBoxSide - 2) * (kTreeBoxSide - 2);
    if (d2 > outer) return kClear;
    if (d2 > inner) return hover ? rgb(0x3C, 0x7F, 0xB1) : rgb(0x91, 0x9B, 0x9C);
    return on_sign(x, y, collapsed) ? kSign : face(y, hover);
}

// Collapsed: a hollow triangle pointing right; expanded: a filled one in
// the lower right corner.
std::uint32_t triangle(int x, int y, bool collapsed, bool hover) {
    const int mid = kTreeBoxSide / 2;
    if (collapsed) {
        // The covered height shrinks by one row each way per column: at x = 2 reach is 4, all nine
        // rows; at x = 6 it is 0, only the middle row, which is the tip. Further right it is
        // negative and clear.
        const int reach = mid + 2 - x;  // rows from the middle this column covers
        if (x < 2 || reach < 0) return kClear;
        const int off = y > mid ? y - mid : mid - y;
        if (off > reach) return kClear;
        const bool edge = x == 2 || off == reach;
        if (edge) return hover ? rgb(0x1C, 0xC4, 0xF7) : rgb(0x8C, 0x8C, 0x8C);
        return hover ? rgb(0xD8, 0xF2, 0xFC) : rgb(0xFF, 0xFF, 0xFF);
    }
    const int last = kTreeBoxSide - 2;
    // With last = 7 the filled pixels satisfy x + y >= 9, so the slanted side runs from (7,2) to
    // (2,7); row 8 and column 8 stay clear.
    if (x > last || y > last || x + y < last + 2) return kClear;
    return hover ? rgb(0x26, 0xA0, 0xDA) : rgb(0x59, 0x59, 0x59);
}

}  // namespace

TreeBoxStyle tree_box_style(const std::function<std::string(const char *)> &lookup) {
    TreeBoxStyle s;
    const std::string box = upper(lookup("TREEVIEW_BOX"));
    // VISTA is tested first, so it overrides any TREEVIEW_BOX value.
    if (upper(lookup("TREEVIEW_STYLE")) == "VISTA") s.look = TreeBoxLook::kTriangle;
    else if (box == "ROUND") s.look = TreeBoxLook::kRound;
    else if (box == "BITMAP") s.look = TreeBoxLook::kBitmap;
    const char *const names[4] = {"TREEVIEW_BOX_IMAGE_COLLAPSED", "TREEVIEW_BOX_IMAGE_COLLAPSED_HOVER",
                                  "TREEVIEW_BOX_IMAGE_EXPANDED", "TREEVIEW_BOX_IMAGE_EXPANDED_HOVER"};
    // The names are read for every look, and their order must match TreeBoxState, whose values
    // index this array.
    for (int i = 0; i < 4; ++i) s.images[i] = lookup(names[i]);
    return s;
}

std::vector<std::uint32_t> tree_box_pixels(TreeBoxLook look, TreeBoxState state) {
    const bool collapsed = state == kBoxCollapsed || state == kBoxCollapsedHover;
    const bool hover = state == kBoxCollapsedHover || state == kBoxExpandedHover;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(kTreeBoxSide * kTreeBoxSide);
    for (int y = 0; y < kTreeBoxSide; ++y)
        for (int x = 0; x < kTreeBoxSide; ++x) {
            if (look == TreeBoxLook::kRound) pixels.push_back(round(x, y, collapsed, hover));
            else if (look == TreeBoxLook::kTriangle) pixels.push_back(triangle(x, y, collapsed, hover));
            else pixels.push_back(square(x, y, collapsed, hover));
        }
    return pixels;
}
