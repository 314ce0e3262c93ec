// Screen grabs: an area of a graphics window read back as 8-bit indexes
// with their colour map, the form images are shown from, so that a grab
// shown again through the bitmap of gwin/raster/dib_display gives the same
// pixels. The map holds the area's own colours in the order they are met
// (the first 256); any further colour takes the nearest of them. The area
// is read in one pass straight from the surface, each colour looked up once
// in an index of its own (most pixels repeat the one before).
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gwin/gdi_drawing.h"
#include "gwin/pixel_access.h"
#include "gwin/pixel_ops.h"
#include "gwin/raster/dib_display.h"
#include "gwin/shell_interface.h"
#include "gwin/target_surfaces.h"
#include "graphics/window_layer.h"

namespace {

constexpr int kGrabColours = 256;
constexpr int kRun = 4;

// True when the four pixels at p are all of colour c (24 bits).
inline bool same_colour(const uint32_t *p, uint32_t c) {
#if defined(__SSE2__)
    const __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)),
                                    _mm_set1_epi32(int(kColourBits)));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(v, _mm_set1_epi32(int(c)))) == 0xFFFF;
#else
    return ((p[0] ^ c) & kColourBits) == 0 && ((p[1] ^ c) & kColourBits) == 0 && ((p[2] ^ c) & kColourBits) == 0 &&
           ((p[3] ^ c) & kColourBits) == 0;
#endif
}

void grab_error(const char *text) { gwin_shell().error_box(text, "Error"); }

// The index of the table colour nearest to c (least squared distance).
int nearest_of(const uint32_t *table, int n, uint32_t c) {
    int best = 0;
    long best_distance = -1;
    for (int i = 0; i < n; ++i) {
        const long dr = long(table[i] >> 16 & 0xFF) - long(c >> 16 & 0xFF);
        const long dg = long(table[i] >> 8 & 0xFF) - long(c >> 8 & 0xFF);
        const long db = long(table[i] & 0xFF) - long(c & 0xFF);
        const long d = dr * dr + dg * dg + db * db;
        if (best_distance < 0 || d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best;
}

// The index of each colour met: open addressing on the 24-bit colour, the
// table doubled when half full.
class ColourIndex {
public:
    ColourIndex() : keys_(1024, kEmpty), values_(1024, 0) {}

    // The index of colour c (24 bits), given its place in the map or the
    // nearest colour of a full map the first time it is met.
    inline __attribute__((always_inline)) unsigned char of(uint32_t c) {
        // The colours met last, by a few bits of their own.
        const Recent &hit = recent_[(c ^ c >> 11 ^ c >> 19) & (kRecent - 1)];
        return hit.colour == c ? hit.index : missed(c);
    }
    int count() const { return n_; }
    const uint32_t *table() const { return table_; }

private:
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;  // no 24-bit colour
    static constexpr int kRecent = 64;
    struct Recent {
        uint32_t colour = kEmpty;
        unsigned char index = 0;
    };
    __attribute__((noinline)) unsigned char missed(uint32_t c) {
        Recent &hit = recent_[(c ^ c >> 11 ^ c >> 19) & (kRecent - 1)];
        hit.colour = c;
        hit.index = find_or_add(c);
        return hit.index;
    }
    unsigned char find_or_add(uint32_t c) {
        size_t slot = find(c);
        if (keys_[slot] == c) return values_[slot];
        unsigned char k;
        if (n_ < kGrabColours) {
            table_[n_] = c;
            k = static_cast<unsigned char>(n_++);
        } else {
            k = static_cast<unsigned char>(nearest_of(table_, n_, c));
        }
        if (2 * (stored_ + 1) > keys_.size()) {
            grow();
            slot = find(c);
        }
        keys_[slot] = c;
        values_[slot] = k;
        ++stored_;
        return k;
    }
    size_t find(uint32_t c) const {
        const size_t mask = keys_.size() - 1;
        size_t slot = (c * 2654435761u) & mask;
        while (keys_[slot] != kEmpty && keys_[slot] != c) slot = (slot + 1) & mask;
        return slot;
    }
    void grow() {
        std::vector<uint32_t> keys(keys_.size() * 2, kEmpty);
        std::vector<unsigned char> values(keys.size(), 0);
        keys.swap(keys_);
        values.swap(values_);
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != kEmpty) {
                const size_t slot = find(keys[i]);
                keys_[slot] = keys[i];
                values_[slot] = values[i];
            }
    }
    std::vector<uint32_t> keys_;
    std::vector<unsigned char> values_;
    size_t stored_ = 0;
    Recent recent_[kRecent];
    uint32_t table_[kGrabColours] = {};
    int n_ = 0;
};

}  // namespace

extern "C" unsigned char *GIF2_grab_area(int selector, int x, int y, int width, int height, int *bits, int *count,
                                         unsigned short **map) {
    *bits = 0;
    *count = 0;
    *map = nullptr;
    cairo_surface_t *from = nullptr;
    if (selector == kTargetBackBuffer || selector == kTargetRaster) {
        from = target_surface(selector);
    } else {
        // What the window shows is its off-screen picture.
        GIF2_restore_full_image();
        from = target_surface(kTargetWindow);
    }
    if (!from || width <= 0 || height <= 0) {
        grab_error("Cannot create compatible dc");
        return nullptr;
    }
    unsigned short *colours = static_cast<unsigned short *>(std::calloc(3 * kGrabColours, sizeof(unsigned short)));
    if (!colours) {
        grab_error("Failed in Memory Allocation for colormap!");
        return nullptr;
    }
    unsigned char *out = static_cast<unsigned char *>(std::malloc(size_t(width) * size_t(height)));
    if (!out) {
        std::free(colours);
        grab_error("Failed in Memory Allocation for tBits!");
        return nullptr;
    }
    // Pixels outside the surface are read as black.
    ColourIndex index;
    PixelAccess px(from);
    const int i0 = std::min(width, std::max(0, -x)), i1 = std::max(i0, std::min(width, px.width() - x));
    for (int j = 0; j < height; ++j) {
        unsigned char *o = out + size_t(j) * size_t(width);
        const int sy = y + j;
        if (sy < 0 || sy >= px.height() || i0 == i1) {
            std::memset(o, index.of(0), size_t(width));
            continue;
        }
        if (i0 > 0) std::memset(o, index.of(0), size_t(i0));
        const uint32_t *row = px.at(x, sy);
        uint32_t last = row[i0] & kColourBits;
        unsigned char k = index.of(last);
        // Runs of one colour (the background, mostly) go four at a time;
        // a block with a change in it pixel by pixel.
        int i = i0;
        for (; i + kRun <= i1; i += kRun) {
            if (same_colour(row + i, last)) {
                std::memset(o + i, k, kRun);
                continue;
            }
            const uint32_t c0 = row[i] & kColourBits, c1 = row[i + 1] & kColourBits, c2 = row[i + 2] & kColourBits,
                           c3 = row[i + 3] & kColourBits;
            o[i] = c0 == last ? k : (last = c0, k = index.of(c0));
            o[i + 1] = c1 == last ? k : (last = c1, k = index.of(c1));
            o[i + 2] = c2 == last ? k : (last = c2, k = index.of(c2));
            o[i + 3] = c3 == last ? k : (last = c3, k = index.of(c3));
        }
        for (; i < i1; ++i) {
            const uint32_t c = row[i] & kColourBits;
            if (c != last) {
                last = c;
                k = index.of(c);
            }
            o[i] = k;
        }
        if (i1 < width) std::memset(o + i1, index.of(0), size_t(width - i1));
    }
    const uint32_t *table = index.table();
    for (int k = 0; k < index.count(); ++k) {
        colours[k] = static_cast<unsigned short>((table[k] >> 16 & 0xFF) * 257);
        colours[kGrabColours + k] = static_cast<unsigned short>((table[k] >> 8 & 0xFF) * 257);
        colours[2 * kGrabColours + k] = static_cast<unsigned short>((table[k] & 0xFF) * 257);
    }
    *bits = 8;
    *count = kGrabColours;
    *map = colours;
    return out;
}
