// The DUZ byte format: folded coordinate pairs, commands and records.
#include <cmath>
#include <cstdlib>

#include "plotutil/device/plot_output.h"
#include "plotutil/drivers/duz/duz_channel.h"
#include "plotutil/drivers/duz/duz_driver.h"

namespace {

void pass_on(const char *bytes, int count) {
    // The writer is looked up on every call, so a change takes effect with the next record.
    if (duz_writer()) duz_writer()(bytes, count);
    else plot_device_write(bytes, count);
}

// The base-64 digits of a folded coordinate, least significant first.
int digits_of(double v, int digits[4]) {
    const long long magnitude = std::llabs((long long)v);
    // Folding puts the sign in the lowest bit: 5 becomes 10 and -5 becomes 11. So -50 becomes 101,
    // with digits 37 and 1, and 0 has no digits. Four digits hold magnitudes up to 8388607.
    long long z = 2 * magnitude + (v < 0 ? 1 : 0);
    int n = 0;
    while (z >= 1 && n < 4) {
        digits[n++] = int(z % 64);
        z /= 64;
    }
    return n;
}

// Does not check for room; duz_encode_pair does so for the whole pair beforehand.
void append(int value) {
    DuzState &s = duz_state();
    s.command[++s.count] = value;
}

void length_characters(int data) {
    DuzState &s = duz_state();
    // A full record of 115 characters gives 1 and 51, written as "!" and "S".
    s.record[3] = char(32 + data / 64);
    s.record[4] = char(32 + data % 64);
}

}  // namespace

DuzState &duz_state() {
    static DuzState state;
    return state;
}

DuzWriter &duz_writer() {
    // Handed out by reference, so assigning to the result installs a writer.
    static DuzWriter writer = nullptr;
    return writer;
}

// Halves go away from zero, 2.5 to 3 and -2.5 to -3, so opposite moves have equal lengths.
double duz_nearest(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

// Overwrites the buffer without sending it, so an open polyline must be closed first.
void duz_begin_command(int opcode) {
    DuzState &s = duz_state();
    s.command[1] = opcode;
    s.command[2] = 0;
    s.count = 2;
}

void duz_encode_pair(double x, double y, int pen) {
    DuzState &s = duz_state();
    int dx[4] = {}, dy[4] = {};
    int nx = digits_of(x, dx), ny = digits_of(y, dy);
    int t, k;
    if (nx < 4 && y == x) {
        // The descriptor's low part is the number of y digits, 4 for four digits in both, 5 for y
        // equal to x, or 6 for y equal to -x; the last two leave y out. The pair (3, -2) with the
        // pen down gives 1 + 8 + 32 = 41, then 6 and 5.
        t = 5, k = nx, ny = 0;
    } else if (nx < 4 && y == -x && x != 0) {
        t = 6, k = nx, ny = 0;
    } else if (nx == 4 || ny == 4) {
        t = 4, k = 0;
        nx = ny = 4;  // the missing high digits are 0
    } else {
        t = ny, k = nx;
    }
    // Sends the command early so that a pair is never split; the opcode stays for the next part.
    if (s.count + 1 + nx + ny > kDuzCommandValues) duz_put_command(0);
    append(t + 8 * k + 32 * (pen ? 1 : 0));
    for (int i = nx - 1; i >= 0; --i) append(dx[i]);
    for (int i = ny - 1; i >= 0; --i) append(dy[i]);
}

void duz_put_command(int mode) {
    DuzState &s = duz_state();
    if (mode == 0) {
        s.command[2] = s.count - 2;
        for (int i = 1; i <= s.count; ++i) {
            s.record[++s.record_count] = char(32 + s.command[i]);
            // Data fill positions 5 to 119, so a command may run on into the next record.
            if (s.record_count == kDuzRecord - 1) {
                s.record[kDuzRecord] = '*';
                length_characters(kDuzRecord - 5);
                s.record_count = kDuzRecord;
                duz_write_record(2);
                s.record_count = 4;
            }
        }
    } else if (mode == 1) {
        // Taken before the "*" is added, which the length does not count.
        length_characters(s.record_count - 4);
        s.record[++s.record_count] = '*';
        duz_write_record(2);
        s.record_count = 4;
    }
    s.count = 2 + (s.polyline ? 1 : 0);
}

void duz_close_polyline() {
    DuzState &s = duz_state();
    if (!s.polyline) return;
    // Cleared before the command is sent, so that the count returns to 2 and not 3.
    s.polyline = false;
    duz_put_command(0);
}

void duz_write_record(int mode) {
    DuzState &s = duz_state();
    if (mode == 1) {
        if (s.eol.empty()) s.eol = "\r\n";
    } else if (mode == 2) {
        s.record[1] = '_';
        s.record[2] = '=';
        std::string bytes(&s.record[1], size_t(s.record_count));
        bytes += s.eol;
        pass_on(bytes.data(), int(bytes.size()));
    }
}

// 255, three "0", the frame number's four digits as values 0..9 and the
// same reversed, three "0", 255: sixteen raw bytes and the end of line.
void duz_write_frame_marker(int n) {
    DuzState &s = duz_state();
    // Only n 1 uses up a frame number. Number 12 is written as 0, 0, 1, 2 and then 2, 1, 0, 0.
    const int number = n == 1 ? s.frame++ : 0;
    const int digits[4] = {number / 1000 % 10, number / 100 % 10, number / 10 % 10, number % 10};
    std::string bytes(1, char(255));
    bytes += "000";
    for (int d : digits) bytes += char(d);
    for (int k = 3; k >= 0; --k) bytes += char(digits[k]);
    bytes += "000";
    bytes += char(255);
    bytes += s.eol;
    pass_on(bytes.data(), int(bytes.size()));
}

// First cleans the characters and doubles "@", then shifts codes from 96 up down by 64 behind
// "@D", with "@A" to return. So "aB" becomes "@D!@AB", and all codes stay within 32 to 95. Each
// text starts unshifted, and output stops at 255 codes.
int duz_encode_text(const char *text, int count, int codes[255]) {
    int raw[510];
    int n = 0;
    const int taken = count < 255 ? count : 255;
    for (int i = 0; i < taken && n < 255; ++i) {
        int c = static_cast<unsigned char>(text[i]);
        if (duz_state().ebcdic) {
            c = duz_translate_char(c);
        } else {
            if (c > 127) c -= 128;
            if (c < 32) c = 32;
        }
        raw[n++] = c;
        if (c == '@' && n < 255) raw[n++] = '@';
    }
    int out = 0;
    bool upper = false;
    for (int i = 0; i < n && out < 255; ++i) {
        const int c = raw[i];
        if (c < 96) {
            if (upper) {
                if (out + 2 > 255) break;
                codes[out++] = '@', codes[out++] = 'A';
                upper = false;
            }
            if (out < 255) codes[out++] = c;
        } else {
            if (!upper) {
                if (out + 2 > 255) break;
                codes[out++] = '@', codes[out++] = 'D';
                upper = true;
            }
            if (out < 255) codes[out++] = c - 64;
        }
    }
    return out;
}
