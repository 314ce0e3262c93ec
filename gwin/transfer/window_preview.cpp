/*
 * Picks the source of a window preview, turns window pixels into a 24-bit picture, and scales and
 * writes such pictures. GIF2_save_window_preview only chooses between the shell's two ways of
 * making a preview; the other functions pass Dib24 values along, from the current bitmap through
 * scaling to the file. A picture of width 0 stands for failure, and gwin_save_dib24 turns it into
 * the answer 0. Nothing is kept here between calls.
 */
#include "gwin/transfer/window_preview.h"

#include <cstdio>
#include <cstring>

#include "gwin/glwindow/gl_child_window.h"
#include "gwin/graphics_targets.h"
#include "gwin/shell_interface.h"
#include "gwin/window_table.h"
#include "kernel/file_layer/file_replace.h"

namespace {

// Setting bit 0x20 turns a capital letter into its small one, so ".BMP" and ".Bmp" match too.
bool has_bmp_ending(const char *file) {
    const size_t n = std::strlen(file);
    if (n < 4) return false;
    const char *e = file + n - 4;
    return e[0] == '.' && (e[1] | 0x20) == 'b' && (e[2] | 0x20) == 'm' && (e[3] | 0x20) == 'p';
}

// The low byte goes first whatever the byte order of the machine, as the bitmap format asks; put32
// builds on this with the low half first.
void put16(std::vector<uint8_t> *out, unsigned v) {
    out->push_back(uint8_t(v & 0xFF));
    out->push_back(uint8_t(v >> 8 & 0xFF));
}

void put32(std::vector<uint8_t> *out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

int write_bmp(const Dib24 &picture, const char *file) {
    const std::vector<uint8_t> header = MakeDibHeader24(picture.width, picture.height);
    // The file header, then the bitmap header without the 4 bytes that
    // follow it in memory, then the rows.
    const uint32_t info = 40, offset = 14 + info;
    std::vector<uint8_t> head;
    head.push_back('B');
    head.push_back('M');
    put32(&head, uint32_t(offset + picture.bytes.size()));
    put32(&head, 0);
    put32(&head, offset);
    // MakeDibHeader24 returns 44 bytes, of which only the first 40 are written. The rows then
    // begin at byte 54, the offset stored above; copying all 44 would shift them.
    head.insert(head.end(), header.begin(), header.begin() + info);
    velko::FileReplacement out;
    if (velko::replacement_open(file, &out) != 0) return 0;
    // A short write abandons the replacement, so an old file of that name stays as it was.
    if (std::fwrite(head.data(), 1, head.size(), out.fp) != head.size() ||
        std::fwrite(picture.bytes.data(), 1, picture.bytes.size(), out.fp) != picture.bytes.size()) {
        velko::replacement_abandon(&out);
        return 0;
    }
    return velko::replacement_commit(&out, 0) == 0 ? 1 : 0;
}

}  // namespace

std::vector<uint8_t> MakeDibHeader24(int width, int height) {
    std::vector<uint8_t> h;
    // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16, so a
    // height of 2 gives an image size of 32.
    const int stride = (3 * width + 3) & ~3;
    put32(&h, 40);
    put32(&h, uint32_t(width & 0xFFFF));
    put32(&h, uint32_t(height & 0xFFFF));
    put16(&h, 1);
    put16(&h, 24);
    put32(&h, 0);  // no compression
    put32(&h, uint32_t(stride) * uint32_t(height & 0xFFFF));
    for (int i = 0; i < 4; ++i) put32(&h, 0);
    put32(&h, 0);  // the zero bytes after the header
    return h;
}

int gwin_save_dib24(const Dib24 &picture, const char *file) {
    if (!file || !*file || picture.width < 1 || picture.height < 1) return 0;
    if (has_bmp_ending(file)) return write_bmp(picture, file);
    // The PNG writer gets one word a pixel, row after row from the top: in a picture 3 wide, x 1
    // of row 2 is word 7.
    std::vector<uint32_t> words(size_t(picture.width) * size_t(picture.height));
    for (int top = 0; top < picture.height; ++top)
        for (int x = 0; x < picture.width; ++x) words[size_t(top) * size_t(picture.width) + size_t(x)] = dib24_word(picture, x, top);
    return gwin_write_pixels_png(words.data(), picture.width, picture.height, file);
}

int shell_save_bitmap_scaled(const Dib24 &bitmap, const char *file, int width, int height) {
    // A result of width 0 means that area averaging doesn't serve this size, and it selects the
    // stretching copy below.
    Dib24 scaled = resample_dib24(bitmap, width, height);
    // A size that is neither smaller nor larger in both directions (the
    // window's own size among them) is stretched: the file always holds
    // the picture.
    if (scaled.width == 0) scaled = stretch_dib24(bitmap, width, height);
    return gwin_save_dib24(scaled, file);
}

Dib24 gwin_current_bitmap() {
    const int kWindowSurface = 0;
    int w = 0, h = 0;
    // The size is checked before the buffer is allocated from it.
    if (!gwin_target_size(kWindowSurface, &w, &h) || !dib24_size_ok(w, h)) return Dib24();
    std::vector<uint32_t> words(size_t(w) * size_t(h));
    if (!gwin_copy_pixels(kWindowSurface, words.data(), w, h)) return Dib24();
    return dib24_from_words(words.data(), w, h);
}

int GIF2_save_window_preview(const char *file, int width, int height) {
    GwinShell &shell = gwin_shell();
    // Both conditions are needed: a window that is ready but not being rendered through OpenGL
    // still gets the bitmap preview.
    if (GIF2_opengl_window_ready() && GIF2_is_opengl_active())
        return shell.write_window_preview(gl_child_state().gl_window, file, width, height);
    return shell.write_bitmap_preview(file, width, height);
}
