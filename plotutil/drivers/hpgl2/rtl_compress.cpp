// Compression of RTL plane rows: PackBits (trailing zero bytes are left
// out, the device fills the row with zeros), run-length pairs and delta
// rows against the plane's previous row, and the choice among them.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "plotutil/drivers/hpgl2/hpb_driver.h"
#include "plotutil/drivers/hpgl2/rtl_raster.h"

// Each plane row is packed by every method on offer, and the cheapest result is sent behind a
// command that gives its length. The packers share one form: they write to a buffer supplied by
// the caller and return the number of bytes used. The coder remembers the method last announced,
// which affects the next choice, and one earlier row per plane as the base for delta rows. Those
// base rows must be replaced after the choice is made, never before it.
int rtl_pack_none(const unsigned char *row, int count, unsigned char *destination) {
    if (count > 0) std::memcpy(destination, row, size_t(count));
    return count > 0 ? count : 0;
}

namespace {

// Whether three equal bytes start at i.
bool triple_at(const unsigned char *row, int count, int i) {
    return i + 2 < count && row[i] == row[i + 1] && row[i + 1] == row[i + 2];
}

}  // namespace

int rtl_pack_tiff(const unsigned char *row, int count, unsigned char *destination) {
    int out = 0, i = 0;
    while (i < count) {
        const unsigned char b = row[i];
        int run = 1;
        while (i + run < count && row[i + run] == b) ++run;
        // A row of zeros packs to no bytes at all. After literals, a tail of one or two zeros is
        // still sent: 7, 0, 0, 0 gives 0, 7, but 7, 0, 0 gives 2, 7, 0, 0.
        if (i + run == count && b == 0) break;
        if (run >= 2) {
            int copies = run;
            // 0x81 stands for 128 copies. A run of 300 goes out as 128, 128 and 44; a run of 129
            // leaves a single byte, which falls through to the literals.
            while (copies >= 129) {
                destination[out++] = 0x81;
                destination[out++] = b;
                copies -= 128;
            }
            if (copies >= 2) {
                destination[out++] = static_cast<unsigned char>(1 - copies);
                destination[out++] = b;
                copies = 0;
            }
            i += run - copies;
            if (copies == 0) continue;
        }
        // A literal run; it leaves the first of three equal bytes to the
        // repeat run that follows.
        const int start = i;
        int literals = 1;
        ++i;
        while (i < count && literals < 128) {
            // The test looks at the last byte taken, and gives it back when it begins a triple.
            if (triple_at(row, count, i - 1)) {
                --literals;
                --i;
                break;
            }
            ++literals;
            ++i;
        }
        // The loop ends at 128 literals without testing the last of them, so that test is made
        // here.
        if (literals == 128 && triple_at(row, count, i - 1)) {
            --literals;
            --i;
        }
        destination[out++] = static_cast<unsigned char>(literals - 1);
        std::memcpy(destination + out, row + start, size_t(literals));
        out += literals;
    }
    return out;
}

// Writes pairs of repeat count and byte, where the count leaves out the first occurrence: 7, 7, 7
// gives 2, 7. One pair covers at most 256 bytes, and a row without equal neighbours doubles in
// size, so the destination needs room for 2 * count.
int rtl_pack_runs(const unsigned char *row, int count, unsigned char *destination) {
    int out = 0, i = 0;
    while (i < count) {
        const unsigned char b = row[i];
        int following = 0;
        while (following < 255 && i + 1 + following < count && row[i + 1 + following] == b) ++following;
        destination[out++] = static_cast<unsigned char>(following);
        destination[out++] = b;
        i += following + 1;
    }
    return out;
}

// Sends just the stretches that differ from the seed row; a row equal to its seed packs to no
// bytes.
int rtl_pack_delta(const unsigned char *seed, const unsigned char *row, int count, unsigned char *destination) {
    int out = 0, i = 0;
    for (;;) {
        int skipped = 0;
        while (i < count && row[i] == seed[i]) {
            ++i;
            ++skipped;
        }
        if (i >= count) break;
        int differing = 0;
        while (differing < 8 && i + differing < count && row[i + differing] != seed[i + differing]) ++differing;
        // The upper three bits hold the number of replaced bytes less one, the lower five the
        // bytes skipped. Skipping 40 and replacing 3 gives 2 * 32 + 31 = 95, then 9 for the rest
        // of the skip.
        destination[out++] = static_cast<unsigned char>((differing - 1) * 32 + (skipped < 31 ? skipped : 31));
        if (skipped >= 31) {
            int rest = skipped - 31;
            while (rest >= 255) {
                destination[out++] = 255;
                rest -= 255;
            }
            // This byte is needed even when it is 0, since 31 in the command or a preceding 255
            // announces that another follows.
            destination[out++] = static_cast<unsigned char>(rest);
        }
        std::memcpy(destination + out, row + i, size_t(differing));
        out += differing;
        i += differing;
    }
    return out;
}

// Leaves the winning bytes in c.out_row, with their number in *count, and returns the method.
// Unencoded is the starting candidate, and a tie keeps the earlier one.
int rtl_choose_mode(RtlRowCoder &c, const unsigned char *row, int plane, int *count) {
    const int n = c.bytes_per_row;
    // Changing the method adds its number and an m to the command, counted as two bytes. While
    // PackBits is in force, 101 packed bytes therefore beat 100 unencoded ones, which cost 102.
    auto cost = [&c](int method, int length) { return length + (method == c.mode ? 0 : 2); };
    int best = kRtlUnencoded;
    int best_length = rtl_pack_none(row, n, c.out_row);
    for (int method : {int(kRtlRuns), int(kRtlPackBits), int(kRtlDelta)}) {
        if (!c.offered[method]) continue;
        if (method == kRtlDelta && !c.seed[plane]) continue;
        const int length = method == kRtlRuns       ? rtl_pack_runs(row, n, c.work)
                           : method == kRtlPackBits ? rtl_pack_tiff(row, n, c.work)
                                                    : rtl_pack_delta(c.seed[plane], row, n, c.work);
        if (cost(method, length) < cost(best, best_length)) {
            std::memcpy(c.out_row, c.work, size_t(length));
            best = method;
            best_length = length;
        }
    }
    *count = best_length;
    return best;
}

namespace {

// Tells the method only when it changes, then sends the chosen bytes.
void send_chosen(RtlRowCoder &c, int method, int count, char letter) {
    char command[40];
    if (method == c.mode) {
        std::snprintf(command, sizeof command, "%c*b%d%c", 27, count, letter);
    } else {
        std::snprintf(command, sizeof command, "%c*b%dm%d%c", 27, method, count, letter);
        // Must follow what was really announced, because the cost and the short command both rely
        // on it.
        c.mode = method;
    }
    hpb_string_parameter(command);
    for (int i = 0; i < count; ++i) hpb_put_char(c.out_row[i]);
}

}  // namespace

// Leaves the seed row alone; updating it is up to the caller.
void rtl_send_row(RtlRowCoder &c, const unsigned char *row, int plane, char letter) {
    int count = 0;
    const int method = rtl_choose_mode(c, row, plane, &count);
    send_chosen(c, method, count, letter);
}

// A row is the next row's seed once its method is chosen.
void rtl_put_row(RtlRowCoder &c, const unsigned char *row) {
    int count = 0;
    const int method = rtl_choose_mode(c, row, 0, &count);
    // The delta was measured against the old seed and its bytes already sit in out_row, so the
    // seed can be replaced before sending.
    if (c.offered[kRtlDelta] && c.seed[0]) std::memcpy(c.seed[0], row, size_t(c.bytes_per_row));
    send_chosen(c, method, count, 'W');
}

// Colour planes are sent with their bits inverted (a set bit is a
// component that is on): the first two by plane, the last by row.
void rtl_put_planes(RtlRowCoder &c, unsigned char *planes[3]) {
    // The inversion happens in the caller's buffers, which stay inverted afterwards.
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < c.bytes_per_row; ++i) planes[p][i] = static_cast<unsigned char>(~planes[p][i]);
    for (int p = 0; p < 3; ++p) rtl_send_row(c, planes[p], p, p < 2 ? 'V' : 'W');
    // Seeds keep the inverted form, matching the next row, which is inverted before it is
    // compared.
    if (c.offered[kRtlDelta])
        for (int p = 0; p < 3; ++p)
            if (c.seed[p]) std::memcpy(c.seed[p], planes[p], size_t(c.bytes_per_row));
}
