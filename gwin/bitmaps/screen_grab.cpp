// Screen grabs: an area of a graphics window read back as 8-bit indexes
// with their colour map, the form images are shown from, so that a grab
// shown again through the bitmap of gwin/bitmaps/dib_display gives the same
// pixels. The map holds the area's own colours in the order they are met
// (the first 256); any further colour takes the nearest of them. The area
// is read in one pass straight from the surface, eight pixels a step where
// the processor can, each colour found in a small table of the colours
// met (most drawings have few) and entered in an index of its own the
// first time it is met.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "gwin/gdi_drawing.h"
#include "gwin/pixel_access.h"
#include "gwin/pixel_ops.h"
#include "gwin/bitmaps/dib_display.h"
#include "gwin/shell_interface.h"
#include "gwin/target_surfaces.h"
#include "graphics/window_layer.h"

namespace {

constexpr int kGrabColours = 256;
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
    // The index of colour c (24 bits), given its place in the map or the
    // nearest colour of a full map the first time it is met.
    inline __attribute__((always_inline)) unsigned char of(uint32_t c) {
        const uint32_t e = recent_[slot_of(c)];
        return (e & kColourMask) == c ? static_cast<unsigned char>(e >> 24) : missed(c);
    }
    int count() const { return n_; }
    const uint32_t *table() const { return table_; }
    // The colours met last: each place holds a colour and its index above
    // it (colour | index << 24). A place holds no colour of its own until
    // one is met: its first colour is one whose place is another.
    const uint32_t *recent() const { return recent_; }
    static constexpr uint32_t kColourMask = 0xFFFFFF;
    static constexpr int kRecentBits = 8, kRecent = 1 << kRecentBits;
    static constexpr uint32_t kSpread = 2654435761u;
    // The high bits of a product with the colour: two operations a pixel,
    // and the few colours of a drawing rarely share a place.
    static constexpr uint32_t slot_of(uint32_t c) { return (c * kSpread) >> (32 - kRecentBits); }

private:
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;  // no 24-bit colour
    __attribute__((noinline)) unsigned char missed(uint32_t c) {
        const unsigned char k = find_or_add(c);
        recent_[slot_of(c)] = c | uint32_t(k) << 24;
        return k;
    }
    unsigned char find_or_add(uint32_t c) {
        size_t slot = find(c);
        if (keys_[slot] == c) return values_[slot];
        unsigned char k;
        if (n_ < kGrabColours) {
            table_[n_] = c;
            k = static_cast<unsigned char>(n_++);
            make_small_map();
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
    uint32_t recent_[kRecent] = {};
    uint32_t table_[kGrabColours] = {};
    int n_ = 0;

    // The small map: while the map holds at most 16 colours, a product
    // that gives each of them a place of its own among 16 (the first of a
    // few tried that does). An empty place holds a word no pixel is.
    void make_small_map() {
        small_ = small8_ = false;
        if (n_ > kSmallColours) return;
        // At most eight colours also get places among 8: one register of
        // colours.
        if (n_ <= kSmall8Colours) small8_ = place_apart(3, &small8_product_, small8_colours_, small8_index_);
        small_ = place_apart(4, &small_product_, small_colours_, small_index_);
    }
    // The first of a few products that gives each colour of the map a
    // place of its own among 1 << bits (the top bits of the colour times
    // the product); the colours and their indexes by place, kEmpty where
    // there is none. False when no product does.
    template <class Index>
    bool place_apart(int bits, uint32_t *product_found, uint32_t *colours, Index *indexes) const {
        static constexpr uint32_t kProducts[] = {2654435761u, 2246822519u, 3266489917u, 668265263u,
                                                 374761393u,  3323198485u, 2869860233u, 1103515245u,
                                                 1597334677u, 3812015801u, 2971215073u, 4093952723u};
        for (uint32_t product : kProducts) {
            uint32_t taken = 0;
            bool apart = true;
            for (int k = 0; apart && k < n_; ++k) {
                const uint32_t place = (table_[k] * product) >> (32 - bits);
                apart = !(taken >> place & 1);
                taken |= 1u << place;
            }
            if (!apart) continue;
            *product_found = product;
            for (int k = 0; k < 1 << bits; ++k) colours[k] = kEmpty, indexes[k] = 0;
            for (int k = 0; k < n_; ++k) {
                const uint32_t place = (table_[k] * product) >> (32 - bits);
                colours[place] = table_[k];
                indexes[place] = static_cast<Index>(k);
            }
            return true;
        }
        return false;
    }
    bool small_ = false, small8_ = false;
    uint32_t small8_product_ = 0;
    uint32_t small8_colours_[8] = {};
    uint32_t small8_index_[8] = {};
    uint32_t small_product_ = 0;
    uint32_t small_colours_[16] = {};
    unsigned char small_index_[16] = {};

public:
    static constexpr int kSmallColours = 16, kSmall8Colours = 8;
    bool small() const { return small_; }
    // The map of at most eight colours, when there is one: its product
    // (the place is the top 3 bits), colours and indexes by place.
    bool small8() const { return small8_; }
    uint32_t small8_product() const { return small8_product_; }
    const uint32_t *small8_colours() const { return small8_colours_; }
    const uint32_t *small8_index() const { return small8_index_; }
    uint32_t small_product() const { return small_product_; }
    const uint32_t *small_colours() const { return small_colours_; }
    const unsigned char *small_index() const { return small_index_; }

    ColourIndex() : keys_(1024, kEmpty), values_(1024, 0) {
        // Colour 0 and colour 1 have places of their own.
        static_assert(slot_of(0) != slot_of(1), "the empty places' colours are elsewhere");
        for (int k = 0; k < kRecent; ++k) recent_[k] = uint32_t(k) == slot_of(0) ? 1 : 0;
    }
};

// Eight pixels a step. With a small map their places are computed
// together and the colours and indexes there read from registers; else
// the places are those of the colours met last, read in one gather. A
// step whose pixels all hit gives its eight indexes at once; a step with a
// miss goes pixel by pixel (in order, so that colours enter the map as
// they are met), and the map may then have changed. Returns the pixels
// done.
#if defined(__x86_64__) && defined(__GNUC__)
// The first byte of each 32-bit lane of both halves, as eight indexes.
__attribute__((target("avx2"))) inline void store_eight(unsigned char *o, __m256i bytes) {
    const uint32_t lo = uint32_t(_mm256_extract_epi32(bytes, 0)), hi = uint32_t(_mm256_extract_epi32(bytes, 4));
    std::memcpy(o, &lo, 4);
    std::memcpy(o + 4, &hi, 4);
}

void one_by_one(const uint32_t *row, int at, unsigned char *o, ColourIndex &index) {
    for (int k = at; k < at + 8; ++k) o[k] = index.of(row[k] & kColourBits);
}

// Thirty-two pixels a step while the map holds at most eight colours:
// each pixel's place is found in one register of colours, the four
// groups' hits are tested at once, and their indexes packed into one
// store. Returns where it stopped: the row's last pixels (fewer than 32)
// or the first step with a pixel the map does not hold, which the caller
// takes on.
__attribute__((target("avx2"))) int grab_32_small8(const uint32_t *row, int i, int n, unsigned char *o,
                                                   const ColourIndex &index) {
    const __m256i mask = _mm256_set1_epi32(int(ColourIndex::kColourMask));
    const __m256i product = _mm256_set1_epi32(int(index.small8_product()));
    const __m256i colours = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(index.small8_colours()));
    const __m256i indexes = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(index.small8_index()));
    // packus keeps each 128-bit half apart: the dwords of the packed
    // bytes come as groups 0-3 of the low halves, then of the high ones.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    for (; i + 32 <= n; i += 32) {
        __m256i c[4], place[4];
        __m256i hit = _mm256_set1_epi32(-1);
        for (int g = 0; g < 4; ++g) {
            c[g] = _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(row + i + 8 * g)), mask);
            place[g] = _mm256_srli_epi32(_mm256_mullo_epi32(c[g], product), 29);
            hit = _mm256_and_si256(hit, _mm256_cmpeq_epi32(_mm256_permutevar8x32_epi32(colours, place[g]), c[g]));
        }
        if (_mm256_movemask_epi8(hit) != -1) break;
        const __m256i low = _mm256_packus_epi32(_mm256_permutevar8x32_epi32(indexes, place[0]),
                                                _mm256_permutevar8x32_epi32(indexes, place[1]));
        const __m256i high = _mm256_packus_epi32(_mm256_permutevar8x32_epi32(indexes, place[2]),
                                                 _mm256_permutevar8x32_epi32(indexes, place[3]));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(o + i),
                            _mm256_permutevar8x32_epi32(_mm256_packus_epi16(low, high), order));
    }
    return i;
}

__attribute__((target("avx2"))) int grab_row_avx2(const uint32_t *row, int n, unsigned char *o, ColourIndex &index) {
    const __m256i mask = _mm256_set1_epi32(int(ColourIndex::kColourMask));
    // Byte 3, or byte 0, of each 32-bit lane to the lane's first four bytes.
    const __m256i high_bytes =
        _mm256_setr_epi8(3, 7, 11, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 3, 7, 11, 15, -1, -1, -1, -1,
                         -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i low_bytes =
        _mm256_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 4, 8, 12, -1, -1, -1, -1,
                         -1, -1, -1, -1, -1, -1, -1, -1);
    int i = 0;
    while (i + 8 <= n) {
        if (index.small()) {
            const __m256i product = _mm256_set1_epi32(int(index.small_product()));
            const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(index.small_colours()));
            const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(index.small_colours() + 8));
            const __m256i indexes =
                _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(index.small_index())));
            const __m256i seven = _mm256_set1_epi32(7);
            if (index.small8()) i = grab_32_small8(row, i, n, o, index);
            for (; i + 8 <= n; i += 8) {
                const __m256i c =
                    _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(row + i)), mask);
                const __m256i place = _mm256_srli_epi32(_mm256_mullo_epi32(c, product), 28);
                const __m256i there = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(low, place),
                                                         _mm256_permutevar8x32_epi32(high, place),
                                                         _mm256_cmpgt_epi32(place, seven));
                if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(there, c)) != -1) break;
                store_eight(o + i, _mm256_shuffle_epi8(_mm256_shuffle_epi8(indexes, place), low_bytes));
            }
            if (i + 8 > n) break;
            one_by_one(row, i, o, index);
            i += 8;
            continue;
        }
        const __m256i spread = _mm256_set1_epi32(int(ColourIndex::kSpread));
        const int *recent = reinterpret_cast<const int *>(index.recent());
        for (; i + 8 <= n; i += 8) {
            const __m256i c = _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(row + i)), mask);
            const __m256i slot = _mm256_srli_epi32(_mm256_mullo_epi32(c, spread), 32 - ColourIndex::kRecentBits);
            const __m256i e = _mm256_i32gather_epi32(recent, slot, 4);
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(e, mask), c)) != -1) break;
            store_eight(o + i, _mm256_shuffle_epi8(e, high_bytes));
        }
        if (i + 8 > n) break;
        one_by_one(row, i, o, index);
        i += 8;
    }
    return i;
}
#endif

bool has_avx2() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
#else
    return false;
#endif
}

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
        from = gwin_shown_picture();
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
    const bool avx2 = has_avx2();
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
        // One look-up a pixel, with no test of the pixel before: on a busy
        // picture the colour changes too often for such a test to be
        // foretold, while the look-up almost always hits.
        int i = i0;
#if defined(__x86_64__) && defined(__GNUC__)
        if (avx2) i += grab_row_avx2(row + i0, i1 - i0, o + i0, index);
#endif
        for (; i < i1; ++i) o[i] = index.of(row[i] & kColourBits);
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
