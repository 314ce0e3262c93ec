// The frame buffer, its files and the playback through the window's one
// bitmap (made over the whole buffer, each frame copied from its rows).
#include "rasters/frame_sequence.h"
#include "rasters/frame_sequence_internal.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "commands/solids/statements/image_params.h"
#include "graphics/projection/window_mapping.h"
#include "graphics/window_layer.h"
#include "gwin/mixmodes/raster_ops.h"
#include "gwin/gdi_drawing.h"
#include "gwin/input/input_polls.h"
#include "gwin/public/velko_gwin.h"
#include "images/colour_maps.h"
#include "images/image_files.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"

namespace {


// A directory or other special file of that name counts as absent.
bool exists(const std::string &host) {
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The number is not padded: prefix "walk" and 7 give "walk7.ras".
std::string frame_name(const std::string &prefix, int n, const char *ext) {
    return prefix + std::to_string(n) + ext;
}

// Reads a frame file as an 8-bit image; null after the message.
ImageRecord *read_frame(const std::string &name, bool targa) {
    const std::string host = velko::layer_host_path(name);
    ImageRecord *image = image_read_file_type(targa ? kImageFileTarga : kImageFileRaster, host.c_str());
    // A one-bit image is turned into an indexed one. If that conversion gives null, the tests
    // below are passed over and the message is printed.
    if (image && image->kind == kImageBitmap) {
        ImageRecord *mapped = image_bitmap_to_pixmap(image, 0);
        image_free(image);
        image = mapped;
    }
    if (image && image->kind == kImageTrueColour && !image_reduce(&image, 256, 0)) {
        image_free(image);
        image = nullptr;
    }
    // store_frame reads one byte a pixel as an index into a 256-entry table, so other pixel
    // lengths are refused.
    if (image && image->pixel_length != 1) {
        image_free(image);
        image = nullptr;
    }
    if (!image) vel_printf("\nError in reading frame %s\n", name.c_str());
    return image;
}

// The index of a colour in the sequence's map: the same colour, else a
// new entry, else (all 256 taken) the nearest.
unsigned char sequence_colour(FrameBuffer &b, unsigned short r, unsigned short g, unsigned short bl) {
    // The map holds three planes of 256: red from 0, green from 256, blue from 512.
    if (b.map.empty()) b.map.assign(3 * 256, 0);
    long best = -1, best_distance = 0;
    for (int k = 0; k < b.colours; ++k) {
        // Distance is the sum of the three differences: (10, 20, 30) against (12, 20, 27) gives 2
        // + 0 + 3 = 5.
        const long d = std::labs(long(b.map[size_t(k)]) - r) + std::labs(long(b.map[size_t(256 + k)]) - g) +
                       std::labs(long(b.map[size_t(512 + k)]) - bl);
        if (d == 0) return static_cast<unsigned char>(k);
        // The strict comparison keeps the lowest index among equally near colours.
        if (best < 0 || d < best_distance) best = k, best_distance = d;
    }
    if (b.colours < 256) {
        const int k = b.colours++;
        b.map[size_t(k)] = r, b.map[size_t(256 + k)] = g, b.map[size_t(512 + k)] = bl;
        return static_cast<unsigned char>(k);
    }
    return static_cast<unsigned char>(best);
}

// Copies the frame's top-left part into its slot, its colours turned into
// entries of the sequence's one map (frames of different maps keep their
// colours).
void store_frame(FrameBuffer &b, int slot, const ImageRecord *image) {
    // A larger frame is cut at the right and bottom. A smaller one leaves the rest of its slot at
    // the 0 that the callers fill it with.
    const int rows = std::min(b.height, int(image->height)), cols = std::min(b.width, int(image->width));
    unsigned char to[256];
    // Colours are looked up once for each map entry, not for each pixel. Entries from used upward
    // become 0.
    for (int k = 0; k < 256; ++k)
        to[k] = k < image->used ? sequence_colour(b, image->red[k], image->green[k], image->blue[k]) : 0;
    // Slots follow each other without gaps: with 100 by 50 frames, slot 2 starts at byte 10000.
    unsigned char *dst = b.pixels.data() + size_t(slot) * size_t(b.width) * size_t(b.height);
    // The two row strides differ when the image is not as wide as the buffer, so each side uses
    // its own width.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) dst[size_t(r) * size_t(b.width) + size_t(c)] = to[image->data[size_t(r) * image->width + size_t(c)]];
}

// The size is in whole thousands of bytes: 20 frames of 100 by 100 print 200.
void report_loaded(const FrameBuffer &b) {
    print_message_by_value(20, 20);
    print_integer(b.count);
    print_message_by_value(20, 22);
    print_integer(int(b.pixels.size() / 1000));
}

// Bounding last as well as first also keeps the frame count within kFrameNumberMax.
bool sizes_ok(int first, int last, int width, int height) {
    return first >= 1 && last >= first && last <= kFrameNumberMax && width >= 1 && width <= kFrameSideMax &&
           height >= 1 && height <= kFrameSideMax;
}

}  // namespace

// One sequence exists at a time, shared by loading, adding, playing and freeing. Its loaded flag
// tells adding and playing whether the pixels can be used.
FrameBuffer &frame_buffer() {
    static FrameBuffer b;
    return b;
}

int frames_load(int first, int last, int width, int height, const std::string &prefix) {
    // The old sequence goes before the arguments are checked, so a refused load also leaves the
    // buffer empty.
    frames_free();
    FrameBuffer &b = frame_buffer();
    if (!sizes_ok(first, last, width, height)) {
        print_message_by_value(1, 2);
        return -1;
    }
    b.width = width, b.height = height, b.count = last - first + 1;
    b.first = b.play_first = first, b.last = b.play_last = last;
    b.pixels.assign(size_t(b.count) * size_t(width) * size_t(height), 0);
    for (int n = first; n <= last; ++n) {
        // The .ras file is preferred and .tga tried when it is absent. The choice is made for each
        // number, so one sequence may mix both.
        std::string name = frame_name(prefix, n, ".ras");
        bool targa = false;
        if (!exists(velko::layer_host_path(name))) {
            name = frame_name(prefix, n, ".tga");
            targa = true;
            if (!exists(velko::layer_host_path(name))) {
                vel_printf("\nError in file type %s\n", name.c_str());
                frames_free();
                return -1;
            }
        }
        ImageRecord *image = read_frame(name, targa);
        if (!image) {
            frames_free();
            return -1;
        }
        store_frame(b, n - first, image);
        image_free(image);
    }
    // Set last, so the frames_free calls on the failure paths above print no message about freed
    // memory.
    b.loaded = true;
    report_loaded(b);
    return 0;
}

int frames_add(int first, int last, int position, const std::string &prefix) {
    FrameBuffer &b = frame_buffer();
    // Position counts the frames that stay in front: 0 inserts before the first, b.count after the
    // last.
    if (!b.loaded || !sizes_ok(first, last, b.width, b.height) || position < 0 || position > b.count ||
        b.count + (last - first + 1) > kFrameNumberMax) {
        print_message_by_value(1, 2);
        return -1;
    }
    if (exists(velko::layer_host_path(frame_name(prefix, first, ".tga")))) {
        vel_printf("\nTARGA format not supported with ADD option.\n");
        return -1;
    }
    const int g = last - first + 1;
    const size_t frame = size_t(b.width) * size_t(b.height);
    std::vector<unsigned char> added(size_t(g) * frame, 0);
    // The copy brings the present map and colour count along, so new frames extend the same
    // numbering and the indices already in b stay valid. Its pixels are swapped for a zeroed block
    // of g frames, and b is untouched until every frame has been read.
    FrameBuffer staged = b;
    staged.pixels.swap(added);
    staged.count = g;
    for (int n = first; n <= last; ++n) {
        ImageRecord *image = read_frame(frame_name(prefix, n, ".ras"), false);
        if (!image) return -1;  // the loaded sequence stays as it was
        store_frame(staged, n - first, image);
        image_free(image);
    }
    // Position 2 with frames of 10000 bytes inserts at byte 20000; later frames move up by g slots
    // and so get higher numbers.
    b.pixels.insert(b.pixels.begin() + long(size_t(position) * frame), staged.pixels.begin(), staged.pixels.end());
    b.count += g;
    b.map = staged.map;
    b.colours = staged.colours;
    // The first number stays: frames 5 to 8 with 2 added become 5 to 10.
    b.last = b.first + b.count - 1;
    b.play_first = b.first, b.play_last = b.last;
    report_loaded(b);
    return 0;
}

void frames_free() {
    FrameBuffer &b = frame_buffer();
    // The size is printed before the reset below clears the pixels it is taken from.
    if (b.loaded && !messages_are_suppressed()) {
        print_integer(int(b.pixels.size() / 1000));
        print_message_cont_by_value(20, 24);
    }
    b = FrameBuffer();
}

int frames_play_range(int first, int last, double delay, bool backwards) {
    FrameBuffer &b = frame_buffer();
    // Cleared before the checks, so a refused playback leaves an empty list.
    frames_played().clear();
    if (!b.loaded) {
        print_message_by_value(20, 26);
        return -1;
    }
    // A 0 stands for that end of the loaded sequence.
    const int f = first ? first : b.first, l = last ? last : b.last;
    if (f < b.first || f > b.last || l < b.first || l > b.last || l < f) {
        print_message_by_value(1, 2);
        return -1;
    }
    b.play_first = f, b.play_last = l, b.delay = delay;
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    // The bitmap is one frame wide and all frames tall, so showing a frame needs just a different
    // starting row.
    const int part[6] = {b.width, b.height * b.count, 0, 0, b.width, b.height * b.count};
    // Without a window the loop still runs, recording frame numbers and keeping the delay.
    const bool window = ymax > 0;
    if (window && !GIF2_make_dib(b.pixels.data(), part, 8, b.colours, b.map.data(), b.map.data() + 256,
                                 b.map.data() + 512)) {
        vel_printf("\nError in creating the BIG DIB.\n");
        return -1;
    }
    const PageRectangle &p = page_rectangle();
    double longest = 0;
    for (int k = 0; k <= l - f; ++k) {
        int key = 0;
        if (window) GUI_poll_tick(&key);
        // Key value 27 stops before the frame is shown or recorded; the bitmap is still deleted
        // after the loop.
        if (key == 27) break;
        // For frames 3 to 6, k = 1 is frame 4 forwards and frame 5 backwards.
        const int n = backwards ? l - k : f + k;
        const auto start = std::chrono::steady_clock::now();
        if (window) {
            const int slot = n - b.first;
            // Page y runs upward and the target row is the frame's top: with ymax 599, p.y0 0 and
            // height 100 it is 500. The source row is slot times height, so slot 3 starts at row
            // 300.
            GIF2_show_dib(kTargetBackBuffer, kRopSrcCopy, p.x0, ymax - (p.y0 + b.height - 1), b.width, b.height, 0,
                          slot * b.height);
            GIF2_show_dib(kTargetWindow, kRopSrcCopy, p.x0, ymax - (p.y0 + b.height - 1), b.width, b.height, 0,
                          slot * b.height);
        }
        frames_played().push_back(n);
        double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A frame quicker than the delay waits for it and counts as the delay.
        if (delay > 0 && t < delay) {
            // The wait is a busy loop on the steady clock and polls no keys, so a key takes effect
            // at the next frame.
            while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < delay) {
            }
            t = delay;
        }
        longest = std::max(longest, t);
    }
    if (window) GIF2_delete_dib();
    print_message_by_value(20, 21);
    print_real(longest);
    return 0;
}

// Holds the numbers shown by the latest playback, in the order shown.
std::vector<int> &frames_played() {
    static std::vector<int> played;
    return played;
}

// Mode 1 changes the buffer and other modes play it. In mode 1, add is tested before free, and
// loading is what remains when neither is set.
void frame_compose(int mode, const AnimationParams &o) {
    int status = 0;
    if (mode == 1) {
        if (o.add) {
            status = frame_buffer().loaded
                         ? frames_add(o.first ? o.first : 1, o.last ? o.last : 1, o.after, o.pattern)
                         : -1;
        } else if (o.free) {
            frames_free();
        } else {
            // Zero counts as not given: first and last become 1, width and height 100.
            status = frames_load(o.first ? o.first : 1, o.last ? o.last : 1, o.width ? o.width : 100,
                                 o.height ? o.height : 100, o.pattern);
        }
    } else {
        // First and last go through unchanged, since frames_play_range gives 0 its own meaning; a
        // negative time becomes no delay.
        status = frames_play_range(o.first, o.last, o.time > 0 ? o.time : 0, o.reverse != 0);
    }
    // The flag is set on failure and left as it was on success.
    if (status != 0) kernel_flags().if_error = 3;
}
