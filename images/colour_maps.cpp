// Colour-map compression, the gamma colour cube, brightening, and finding
// and adding colours.
#include "images/colour_maps.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/state/settings.h"
#include "kernel/messages/output.h"

namespace {

// The table is indexed directly by the 15-bit keys of key16, so its size must stay 2^15, one
// bucket for each key.
constexpr int kBuckets = 32768;

// Keeps the top five bits of each 16-bit component, so close colours share a key and the caller
// still has to compare them in full. Red 65535 with green and blue 0 gives 31 << 10 = 31744.
// Components must not exceed 65535, or the key would run past kBuckets.
int key16(unsigned r, unsigned g, unsigned b) { return int((r >> 11) << 10 | (g >> 11) << 5 | (b >> 11)); }

const char *plural(int n) { return n == 1 ? "" : "s"; }

// A floating setting, or the fallback when it is unset or empty.
double setting_value(const char *name, double fallback) {
    // The text is released here once the number is taken from it. Text that is not a number gives
    // 0 through atof, not the fallback.
    char *text = vel_getenv(name);
    if (!text) return fallback;
    const double v = *text ? std::atof(text) : fallback;
    std::free(text);
    return v;
}

}  // namespace

extern "C" {

void image_compress_colourmap(ImageRecord *image, int verbose) {
    if (!image || image->kind != kImageMapped || image->compressed) return;
    if (verbose) {
        vel_printf("  Compressing colormap...");
        std::fflush(stdout);
    }
    const int old_used = image->used;
    // bucket holds the first new index for a key, chain links new entries that share a key, and
    // map turns an old index into its new one. In all three, -1 means none yet.
    std::vector<int> bucket(kBuckets, -1), chain, map(size_t(old_used > 0 ? old_used : 0), -1);
    std::vector<unsigned short> red, green, blue;
    int out_of_range = 0, duplicates = 0;
    const int n = image->pixel_length;
    unsigned char *p = image->data;
    const size_t pixels = size_t(image->width) * image->height;
    for (size_t k = 0; k < pixels; ++k, p += n) {
        unsigned long v = pixel_get(p, n);
        // With no colours in use every value lands here and the pixel is simply cleared. Otherwise
        // the pixel is treated as index 0 from here on, which also keeps old entry 0 in use.
        if (v >= (unsigned long)(old_used > 0 ? old_used : 0)) {
            ++out_of_range;
            v = 0;
            if (old_used <= 0) {
                pixel_put(0, p, n);
                continue;
            }
        }
        // The search runs once for each old index, at its first pixel, so new indexes follow the
        // order in which colours first appear in the image.
        if (map[v] < 0) {
            const unsigned r = image->red[v], g = image->green[v], b = image->blue[v];
            const int key = key16(r, g, b);
            int at = bucket[size_t(key)], last = -1;
            // When the walk finds no match, last is the tail of the chain, or -1 for an empty
            // bucket; that decides where the new entry is linked.
            while (at >= 0 && !(red[size_t(at)] == r && green[size_t(at)] == g && blue[size_t(at)] == b)) {
                last = at;
                at = chain[size_t(at)];
            }
            if (at >= 0) {
                // Counts old map entries that merge into an earlier one, not pixels, because
                // map[v] is set right after.
                ++duplicates;
            } else {
                at = int(red.size());
                red.push_back(static_cast<unsigned short>(r));
                green.push_back(static_cast<unsigned short>(g));
                blue.push_back(static_cast<unsigned short>(b));
                chain.push_back(-1);
                if (last < 0)
                    bucket[size_t(key)] = at;
                else
                    chain[size_t(last)] = at;
            }
            map[v] = at;
        }
        pixel_put((unsigned long)map[v], p, n);
    }
    const int new_used = int(red.size());
    if (verbose) {
        if (out_of_range) vel_printf("%d out-of-range pixels, ", out_of_range);
        if (new_used != old_used || out_of_range) {
            // With 10 entries in use, 6 of them referenced and 4 distinct colours among those,
            // duplicates is 2 and unused is 10 - 2 - 4 = 4.
            const int unused = old_used - duplicates - new_used;
            if (duplicates)
                vel_printf("%d duplicate%s and %d unused color%s removed...", duplicates, plural(duplicates), unused,
                            plural(unused));
            vel_printf("%d unique color%s\n", new_used, plural(new_used));
        } else {
            vel_printf("no improvment\n");
        }
    } else if (out_of_range) {
        vel_printf("Warning: %d out-of-range pixels were seen\n", out_of_range);
    }
    // Each new entry comes from a different old one, so the new tables are never longer than the
    // old and fit in place.
    if (new_used > 0) {
        std::memcpy(image->red, red.data(), red.size() * sizeof(unsigned short));
        std::memcpy(image->green, green.data(), green.size() * sizeof(unsigned short));
        std::memcpy(image->blue, blue.data(), blue.size() * sizeof(unsigned short));
    }
    // The arrays keep their allocation; the map size names the entries that
    // were in use before.
    if (old_used > 0) image->map_size = old_used;
    // If the map size is now below 256, a later image_add_colour moves the tables to new arrays
    // before it appends.
    image->used = new_used;
    image->compressed = 1;
}

ImageRecord *image_colour_cube(const ImageRecord *image, int count) {
    if (!image || image->kind != kImageTrueColour || count < 8) return nullptr;
    double exponent = (setting_value("GAMMA_DISPLAY_RED", 1.0) + setting_value("GAMMA_DISPLAY_GREEN", 1.0) +
                       setting_value("GAMMA_DISPLAY_BLUE", 1.0)) /
                      3.0;
    if (exponent < 0) exponent = 0.5;
    // The small addend keeps exact cubes from being truncated one too low when the logarithm
    // rounds down: 216 must give 6, not 5. A count of 256 also gives 6, so 216 entries are filled.
    const int n = int(std::exp(std::log(double(count)) / 3.0) + 1e-9);
    if (n < 2) return nullptr;
    // Integer division can leave the top level short of 255: n = 6 gives steps of 51 up to 255,
    // but n = 5 gives steps of 63 up to 252.
    const int step = 255 / (n - 1);
    ImageRecord *out = image_create_mapped(image->width, image->height, 8);
    if (!out) return nullptr;
    std::vector<unsigned short> level(static_cast<size_t>(n));
    // The curve is applied on the 0 to 255 scale, and the factor 257 then widens it so that 255
    // becomes exactly 65535.
    for (int l = 0; l < n; ++l)
        level[size_t(l)] = static_cast<unsigned short>(
            std::lround(255.0 * std::pow(double(l * step) / 255.0, exponent)) * 257);
    for (int r = 0; r < n; ++r)
        for (int g = 0; g < n; ++g)
            for (int b = 0; b < n; ++b) {
                // The pixel loop below computes its index by the same formula, so the two must
                // change together. With n = 6, levels 1, 2, 3 give (1 * 6 + 2) * 6 + 3 = 51.
                const size_t k = size_t((r * n + g) * n + b);
                out->red[k] = level[size_t(r)];
                out->green[k] = level[size_t(g)];
                out->blue[k] = level[size_t(b)];
            }
    out->used = n * n * n;
    // Each component goes to its nearest level of the cube.
    auto nearest = [&](unsigned c) {
        // Adding half a step rounds to the closer level: with a step of 51, component 80 gives (80
        // + 25) / 51 = 2, the level 102.
        const int l = (int(c) + step / 2) / step;
        return l >= n ? n - 1 : l;
    };
    const unsigned char *s = image->data;
    unsigned char *o = out->data;
    const size_t pixels = size_t(image->width) * image->height;
    for (size_t k = 0; k < pixels; ++k, s += 3)
        *o++ = static_cast<unsigned char>((nearest(s[0]) * n + nearest(s[1])) * n + nearest(s[2]));
    return out;
}

void image_brighten(ImageRecord *image, unsigned percentage, int verbose) {
    if (!image || image->kind == kImageBitmap) return;
    const double factor = percentage / 100.0;
    if (verbose) {
        vel_printf("  Brightening colormap by %d%%...", int(percentage));
        std::fflush(stdout);
    }
    // Fractions are dropped and large results are held at the limit: at 150 percent, a byte of 101
    // becomes 151 and a byte of 200 becomes 255.
    auto scale = [&](unsigned v, double limit) {
        const double x = double(v) * factor;
        return x > limit ? limit : std::floor(x);
    };
    if (image->kind == kImageMapped) {
        for (int k = 0; k < image->used; ++k) {
            image->red[k] = static_cast<unsigned short>(scale(image->red[k], 65535));
            image->green[k] = static_cast<unsigned short>(scale(image->green[k], 65535));
            image->blue[k] = static_cast<unsigned short>(scale(image->blue[k], 65535));
        }
    } else {
        const size_t n = image_data_bytes(image);
        for (size_t k = 0; k < n; ++k) image->data[k] = static_cast<unsigned char>(scale(image->data[k], 255));
    }
    if (verbose) vel_printf("done\n");
}

long image_find_colour(const ImageRecord *image, unsigned red, unsigned green, unsigned blue, unsigned char *index) {
    // A true-colour record has no map to search, so it is handled like an empty one and *index is
    // left untouched.
    const int used = image->kind == kImageTrueColour ? 0 : image->used;
    for (int k = 0; k < used; ++k)
        if (image->red[k] == red && image->green[k] == green && image->blue[k] == blue) {
            *index = static_cast<unsigned char>(k);
            return 0;
        }
    // The start value lies far above the largest possible distance between 16-bit colours, 3 *
    // 65535 = 196605, so the first entry always replaces it. On a tie the lowest index wins.
    long best = 655350000;
    for (int k = 0; k < used; ++k) {
        const long d = std::labs(long(image->red[k]) - long(red)) + std::labs(long(image->green[k]) - long(green)) +
                       std::labs(long(image->blue[k]) - long(blue));
        if (d < best) {
            best = d;
            *index = static_cast<unsigned char>(k);
        }
    }
    return best;
}

int image_add_colour(ImageRecord *image, unsigned red, unsigned green, unsigned blue, unsigned char *index) {
    // No search for an equal colour is made here; a caller that wants no duplicates calls
    // image_find_colour first. The limit on used also ensures that the new index fits in a byte.
    if (!image || image->kind != kImageMapped || image->used >= 256 || image->pixel_length != 1) return 0;
    if (image->map_size < 256) {
        unsigned short *arrays[3] = {image->red, image->green, image->blue};
        unsigned short *grown[3] = {nullptr, nullptr, nullptr};
        for (int c = 0; c < 3; ++c) {
            grown[c] = static_cast<unsigned short *>(std::calloc(256, sizeof(unsigned short)));
            if (grown[c] && image->used > 0) std::memcpy(grown[c], arrays[c], size_t(image->used) * sizeof(unsigned short));
        }
        // The old arrays are released only after all three allocations succeed, so a failure
        // leaves the record as it was.
        if (!grown[0] || !grown[1] || !grown[2]) {
            for (auto *g : grown) std::free(g);
            return 0;
        }
        for (auto *a : arrays) std::free(a);
        image->red = grown[0];
        image->green = grown[1];
        image->blue = grown[2];
        image->map_size = 256;
    }
    const int k = image->used++;
    image->depth = 8;
    image->red[k] = static_cast<unsigned short>(red);
    image->green[k] = static_cast<unsigned short>(green);
    image->blue[k] = static_cast<unsigned short>(blue);
    *index = static_cast<unsigned char>(k);
    return 1;
}

}  // extern "C"
