// Median-cut reduction of an image's colours over a 32768-entry histogram of
// 15-bit colour keys, and the buffer wrappers of the file readers.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <vector>

#include "images/colour_maps.h"
#include "kernel/messages/output.h"

namespace {

// Counts an image's colours by 15-bit key, divides the keys in use among boxes and turns each box
// into one entry of a new mapped image. The boxes are ranges of one shared key vector, so a split
// sorts and cuts only its own range. Their list is kept in the order of splitting, and
// image_reduce works from its front until there are enough boxes or the front cannot be divided.
// The buffer wrappers lend the caller's pixels to a temporary record and detach them before
// freeing a record that still holds them.
constexpr int kKeys = 32768;

// Channel c of a key (0 red, 1 green, 2 blue), each 0..31: key 25990 gives 25, 12 and 6.
int channel(int key, int c) { return c == 0 ? key >> 10 & 31 : c == 1 ? key >> 5 & 31 : key & 31; }

// A run of distinct keys of the sorted list, with its pixel count and the
// channels in order of decreasing extent (ties: blue, green, red).
struct Box {
    // Positions in the key vector, not keys: the box runs from first up to, but not including,
    // first + count.
    size_t first = 0, count = 0;
    long long pixels = 0;
    int order[3] = {2, 1, 0};
};

// Needed for each new range, since insert relies on the pixel count and the next sort on the
// channel order.
void measure(Box &box, const std::vector<int> &keys, const std::vector<long long> &histogram) {
    int lo[3] = {31, 31, 31}, hi[3] = {0, 0, 0};
    box.pixels = 0;
    for (size_t k = box.first; k < box.first + box.count; ++k) {
        box.pixels += histogram[size_t(keys[k])];
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(lo[c], channel(keys[k], c));
            hi[c] = std::max(hi[c], channel(keys[k], c));
        }
    }
    int extents[3] = {hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]};
    int order[3] = {2, 1, 0};
    // The sort has to be stable: channels of equal extent keep the starting order 2, 1, 0.
    std::stable_sort(order, order + 3, [&](int a, int b) { return extents[a] > extents[b]; });
    std::copy(order, order + 3, box.order);
}

// Inserts the box before the first one with fewer pixels or a single
// colour; a box of fewer than two colours goes to the end.
void insert(std::list<Box> &boxes, const Box &box) {
    if (box.count < 2) {
        boxes.push_back(box);
        return;
    }
    // Boxes of two or more colours thus stand first, by falling pixel count, equals in order of
    // arrival. The front is the next to split, and a front of fewer than two colours means that
    // none can be split.
    auto at = boxes.begin();
    while (at != boxes.end() && !(at->pixels < box.pixels || at->count < 2)) ++at;
    boxes.insert(at, box);
}

// The 15-bit key of pixel k of the image.
int pixel_key(const ImageRecord *image, size_t k) {
    if (image->kind == kImageTrueColour) {
        const unsigned char *c = image->data + k * 3;
        // The top five bits of each byte: 200, 100, 50 become 25, 12, 6 and the key 25 * 1024 + 12
        // * 32 + 6 = 25990.
        return (c[0] >> 3) << 10 | (c[1] >> 3) << 5 | (c[2] >> 3);
    }
    const unsigned long v = pixel_get(image->data + k * size_t(image->pixel_length), image->pixel_length);
    if (v >= (unsigned long)image->used) return 0;  // a value beyond the map counts as black
    return (image->red[v] >> 11) << 10 | (image->green[v] >> 11) << 5 | (image->blue[v] >> 11);
}

}  // namespace

extern "C" {

int image_reduce(ImageRecord **pimage, int n, int verbose) {
    ImageRecord *image = *pimage;
    if (!image) return 0;
    if (n > kKeys) n = kKeys;
    if (n < 1) n = 1;
    if (image->kind != kImageMapped && image->kind != kImageTrueColour) return 1;
    if (image->kind == kImageMapped && n >= image->used) return 1;
    if (image->kind == kImageTrueColour && image->pixel_length != 3) {
        vel_printf("%s", "reduce: true color image has strange pixel length?\n");
        return 0;
    }
    if (verbose) {
        vel_printf(image->kind == kImageMapped ? "  Reducing RGB image color usage to %d colors..."
                                                : "Converting true color image to RGB image with %d colors...",
                    n);
        std::fflush(stdout);
    }
    const size_t pixels = size_t(image->width) * image->height;
    std::vector<long long> histogram(kKeys, 0);
    for (size_t k = 0; k < pixels; ++k) ++histogram[size_t(pixel_key(image, k))];
    std::vector<int> keys;
    for (int k = 0; k < kKeys; ++k)
        if (histogram[size_t(k)]) keys.push_back(k);
    if (verbose) vel_printf("image uses %d colors...", int(keys.size()));

    std::list<Box> boxes;
    Box all;
    // Without pixels this box is empty, nothing is split and the map gets a single black entry.
    all.count = keys.size();
    measure(all, keys, histogram);
    insert(boxes, all);
    while (int(boxes.size()) < n) {
        Box box = boxes.front();
        if (box.count < 2) break;
        const int *o = box.order;
        std::sort(keys.begin() + long(box.first), keys.begin() + long(box.first + box.count), [&](int a, int b) {
            for (int c = 0; c < 3; ++c)
                if (channel(a, o[c]) != channel(b, o[c])) return channel(a, o[c]) < channel(b, o[c]);
            return false;
        });
        // The cut falls before the key that takes the running count above half: counts 5, 3, 2
        // have half 5 and part into one key and two. Counts 6, 1, 1 pass half at the first key, so
        // the cut moves on by one to keep the first part from being empty.
        const long long half = box.pixels / 2;
        long long sum = 0;
        size_t split = box.first;
        while (split < box.first + box.count) {
            sum += histogram[size_t(keys[split])];
            if (sum > half) break;
            ++split;
        }
        if (split == box.first) split = box.first + 1;
        if (split >= box.first + box.count) split = box.first + box.count - 1;
        boxes.pop_front();
        Box a, b;
        a.first = box.first;
        a.count = split - box.first;
        b.first = split;
        b.count = box.first + box.count - split;
        measure(a, keys, histogram);
        measure(b, keys, histogram);
        insert(boxes, a);
        insert(boxes, b);
    }

    // The smallest depth whose power of two reaches n: 200 gives 8, 257 gives 9. It follows the
    // count asked for, not the number of boxes made.
    unsigned depth = 0;
    while ((1L << depth) < n) ++depth;
    ImageRecord *out = image_create_mapped(image->width, image->height, depth);
    if (!out) return 0;
    std::vector<int> box_of(kKeys, 0);
    int index = 0;
    for (const Box &box : boxes) {
        long sums[3] = {0, 0, 0};
        for (size_t k = box.first; k < box.first + box.count; ++k) {
            box_of[size_t(keys[k])] = index;
            for (int c = 0; c < 3; ++c) sums[c] += channel(keys[k], c);
        }
        // The mean counts each distinct key once, whatever its pixels; the 1 avoids dividing by
        // zero for an empty box. Reds 20 and 25 give 45 / 2 = 22, stored as 22 << 11 = 45056.
        const long m = box.count ? long(box.count) : 1;
        out->red[index] = static_cast<unsigned short>(sums[0] / m << 11);
        out->green[index] = static_cast<unsigned short>(sums[1] / m << 11);
        out->blue[index] = static_cast<unsigned short>(sums[2] / m << 11);
        ++index;
    }
    out->used = index;
    out->compressed = 1;
    unsigned char *p = out->data;
    for (size_t k = 0; k < pixels; ++k, p += out->pixel_length)
        pixel_put((unsigned long)box_of[size_t(pixel_key(image, k))], p, out->pixel_length);
    if (verbose) vel_printf("done\n");
    // Not earlier: pixel_key reads the old pixels and map until the last pixel is written.
    image_free(image);
    *pimage = out;
    return 1;
}

// The table holds 256 reds, then 256 greens, then 256 blues. On 0 the buffer, table and count are
// as they came; on 1 the buffer may be a new block, the old one being gone.
int reduce_buffer_mediancut(unsigned char **buffer, unsigned short *table, int *count, unsigned width,
                            unsigned height, int bits) {
    if (bits != 8 && bits != 24) return 0;
    ImageRecord *image = nullptr;
    if (bits == 8) {
        image = image_header_mapped(width, height, 8);
        if (image) {
            std::memcpy(image->red, table, 256 * sizeof(unsigned short));
            std::memcpy(image->green, table + 256, 256 * sizeof(unsigned short));
            std::memcpy(image->blue, table + 512, 256 * sizeof(unsigned short));
            image->used = 256;
        }
    } else {
        image = image_header_truecolour(width, height);
    }
    if (!image) return 0;
    image->data = *buffer;
    // One byte a pixel: never more than 256 colours.
    if (!image_reduce(&image, std::min(std::max(*count, 1), 256), 0)) {
        image->data = nullptr;  // still the caller's
        image_free(image);
        return 0;
    }
    if (image->data == *buffer) {
        // Nothing to reduce: an 8-bit buffer within the count stays as it is.
        image->data = nullptr;
        image_free(image);
        *count = 256;
        return 1;
    }
    std::memset(table, 0, 768 * sizeof(unsigned short));
    for (int k = 0; k < image->used && k < 256; ++k) {
        table[k] = image->red[k];
        table[256 + k] = image->green[k];
        table[512 + k] = image->blue[k];
    }
    *count = image->used;
    *buffer = image->data;
    image->data = nullptr;
    image_free(image);
    return 1;
}

int reduce_buffer_cube(unsigned char **buffer, unsigned short *table, int *count, unsigned width, unsigned height,
                       int bits) {
    if (bits != 24) return 0;
    ImageRecord *image = image_header_truecolour(width, height);
    if (!image) return 0;
    image->data = *buffer;
    ImageRecord *cube = image_colour_cube(image, std::min(*count, 256));
    // Detached whether or not a cube was made, so that after a failure the caller still owns its
    // buffer. The buffer is freed only once its replacement exists.
    image->data = nullptr;
    image_free(image);
    if (!cube) return 0;
    std::free(*buffer);
    *buffer = cube->data;
    cube->data = nullptr;
    std::memset(table, 0, 768 * sizeof(unsigned short));
    for (int k = 0; k < cube->used; ++k) {
        table[k] = cube->red[k];
        table[256 + k] = cube->green[k];
        table[512 + k] = cube->blue[k];
    }
    *count = cube->used;
    image_free(cube);
    return 1;
}

}  // extern "C"
