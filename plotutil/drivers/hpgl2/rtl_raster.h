// The raster writer of HP-GL/2 devices that take RTL: an image is scaled
// to its plotted size (pixels repeated to enlarge, the darkest value kept
// to reduce), turned grey when one plane is wanted, dithered with a 16 by
// 16 threshold matrix into bit planes and sent row by row, each plane row
// unencoded or compressed, whichever is shorter. All bytes go through the
// HP-GL/2 driver's output buffer. The writer works only while the driver's
// begin-plot sequence has enabled it.
#pragma once
#include <cstddef>
#include <cstdint>

// Compression choices, in the order of the flags given to rtl_begin.
enum RtlMethod { kRtlUnencoded = 0, kRtlRuns = 1, kRtlPackBits = 2, kRtlDelta = 3 };

// Starts an image at (x, y) of height by width centimetres (0: no scaling)
// at resolution dots per inch; rows of pixels of 8 (grey) or 24 (red,
// green, blue) bits; planes above 0 asks for three colour planes (24 bits
// only); gamma 0 or 1 (or below 0) uses the thresholds as they are, any
// other gamma corrects them for the device's response. Returns 0, or -1
// after the message when the size is bad or the buffers cannot be had, in
// which case nothing has been sent.
int rtl_begin(double x, double y, double height, double width, int resolution, int rows, int pixels, int bits,
              int planes, double gamma, const int compression[4], int no_negative_motion);
// One input row, top to bottom; turned into zero or more output rows.
void rasrow(const unsigned char *row);
// Ends the raster, returns the device to HP-GL/2 and releases the buffers.
void rtl_end();

// What the writer made of the image being written.
struct RtlImageInfo {
    int output_pixels = 0, output_rows = 0, bytes_per_row = 0;
    int32_t scale_x = 65536, scale_y = 65536;
    bool scaling = false;
    int dither_row = 0;
    int mode = 0;
};
// The threshold of row r, column c of the dither matrix (before the
// image's gamma correction).
int rtl_threshold(int r, int c);
// Buffers above this many bytes count as not available (tests).
size_t &rtl_allocation_limit();

// Row compression. Each returns the encoded length in destination, which
// must hold 2 * count + 128 bytes.
int rtl_pack_tiff(const unsigned char *row, int count, unsigned char *destination);
int rtl_pack_runs(const unsigned char *row, int count, unsigned char *destination);
int rtl_pack_delta(const unsigned char *seed, const unsigned char *row, int count, unsigned char *destination);
int rtl_pack_none(const unsigned char *row, int count, unsigned char *destination);

// Sending plane rows: the shortest of the offered methods (a change of
// method costs 2 bytes of command; a tie keeps the earlier method).
struct RtlRowCoder {
    int bytes_per_row = 0;
    int mode = 0;
    bool offered[4] = {true, false, true, false};
    unsigned char *out_row = nullptr, *work = nullptr;
    unsigned char *seed[3] = {};
};
int rtl_choose_mode(RtlRowCoder &coder, const unsigned char *row, int plane, int *count);
void rtl_send_row(RtlRowCoder &coder, const unsigned char *row, int plane, char letter);
void rtl_put_row(RtlRowCoder &coder, const unsigned char *row);
void rtl_put_planes(RtlRowCoder &coder, unsigned char *planes[3]);
