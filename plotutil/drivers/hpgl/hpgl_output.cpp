// The HP-GL instruction assembler: mnemonics, escapes and parameter lists
// go into a buffer of 72 slots, numbers get the driver's own digits (built
// in single precision, as the plotters' own firmware expects them), a PA
// that follows a PA continues its list, and the buffer is written when an
// item does not fit or a sending kind asks for it. Replies are read one
// line at a time and parsed from their right end.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "plotutil/device/device_model.h"
#include "plotutil/device/plot_output.h"
#include "plotutil/drivers/hpgl/hpgl_channel.h"
#include "plotutil/drivers/hpgl/hpgl_driver.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_settings.h"

namespace {

void default_writer(const char *bytes, int count) { plot_device_write(bytes, count); }

void default_reader(char *buffer, int capacity, int *count) { plot_device_read(buffer, capacity, count); }

HpglWriter writer() { return hpgl_channel().write ? hpgl_channel().write : default_writer; }

HpglReader reader() { return hpgl_channel().read ? hpgl_channel().read : default_reader; }

// A reply may run past its 73 slots: it is read whole (to its terminator,
// within this bound) and cut, so its tail does not become the next reply.
constexpr int kReadBound = 512;

void write_buffer() {
    HpglState &s = hpgl_state();
    hpgl_flush(s.position - 1);
    s.position = 1;
}

// One slot; a buffer that is full is written first, so no item can run
// past the slots, however long it is.
void put(int32_t code) {
    HpglState &s = hpgl_state();
    if (s.position > kHpglBufferSlots) write_buffer();
    s.buffer[s.position++] = code;
}

void mnemonic_item(int kind, const int32_t *codes, int count) {
    HpglState &s = hpgl_state();
    const int n = std::abs(count);
    if (n == 2 && codes && codes[0] == 'P' && codes[1] == 'A') {
        // A PA right after a PA goes on with the same list: its ";" becomes
        // ",". After a write there is no list to go on with.
        if (s.pa_continues == 1 && s.position > 1) {
            s.buffer[s.position - 1] = ',';
            return;
        }
        s.pa_continues = 1;
    } else {
        s.pa_continues = 0;
    }
    if (s.position + n > s.limit) write_buffer();
    for (int i = 0; i < n && codes; ++i) put(codes[i]);
    if (count < 0) put(';');
    if (kind == 2) write_buffer();
}

// Values from ints (converted to reals) or from reals. The reals path
// (values given as integers to be written as reals) has one decimal from
// 1.0 up; the instruction path always three.
void number_item(int kind, const int32_t *ints, const float *reals, int count, bool reals_path) {
    HpglState &s = hpgl_state();
    const int n = std::abs(count);
    const bool integer_kind = kind == 4 || kind == 5;
    for (int i = 0; i < n; ++i) {
        const float v = ints ? float(ints[i]) : reals ? reals[i] : 0.0f;
        const int decimals = reals_path && v >= 1.0f ? 1 : 3;
        const bool whole = integer_kind || s.pa_continues == 1;
        char text[32];
        const int length = hpgl_number_text(v, decimals, whole, text);
        if (s.position + length + 1 > s.limit) write_buffer();
        for (int k = 0; k < length; ++k) put(text[k]);
        const bool last = i == n - 1;
        if (count >= 0)
            put(last ? ';' : ',');
        else
            put(last ? ':' : ';');
    }
    if (kind == 5 || kind == 7) {
        write_buffer();
        s.pa_continues = 0;
    }
}

}  // namespace

HpglState &hpgl_state() {
    static HpglState state;
    return state;
}

HpglChannel &hpgl_channel() {
    static HpglChannel channel;
    return channel;
}

bool hpgl_online() { return plot_settings().output_mode == 1; }

int hpgl_number_text(float value, int decimals, bool whole, char *text) {
    if (!std::isfinite(value)) value = 0;
    float s = std::fabs(value * (decimals == 1 ? 10.0f : 1000.0f));
    int digits[20];
    int count = 0;
    do {
        digits[count++] = int(std::trunc(std::fmod(s, 10.0f)));
        s = std::trunc(s / 10.0f);
    } while (!(s == 0.0f && count >= decimals + 1) && count < 20);
    int length = 0;
    if (value < 0) text[length++] = '-';
    for (int i = count - 1; i >= 0; --i) {
        text[length++] = char('0' + digits[i]);
        if (i == decimals) {
            if (whole) break;
            text[length++] = '.';
        }
    }
    if (value == 0) length = length > 2 ? length - 2 : 1;
    if (length < 1) length = 1;
    text[length] = 0;
    return length;
}

void hpgl_send_instruction(int kind, int32_t *codes, const float *reals, int count) {
    if (kind < 1 || kind > 7) kind = 1;
    const int n = std::abs(count);
    switch (kind) {
    case 1:
    case 2: mnemonic_item(kind, codes, count); break;
    case 3:
        write_buffer();
        hpgl_read_values(codes, n);
        break;
    case 4:
    case 5: number_item(kind, codes, nullptr, count, false); break;
    default: number_item(kind, nullptr, reals, count, false); break;
    }
}

void hpgl_send_reals(int kind, const int32_t *ints, const float *, int count) {
    number_item(kind, ints, nullptr, count, true);
}

void hpgl_flush(int n) {
    HpglState &s = hpgl_state();
    // Nothing to write needs no room at the plotter either.
    if (n <= 0) return;
    if (s.setup_flag != 999 && s.handshake == kHpglXon && hpgl_online()) {
        // Enquire and wait for the plotter's answer before each write; a
        // file has no plotter to answer, and must not get the enquiries.
        const int32_t enquiry = s.enquiry;
        hpgl_write_chars(&enquiry, 1);
        int32_t reply[kHpglReplySlots];
        int length = 0;
        hpgl_read_reply(reply, kHpglReplySlots, &length);
    }
    hpgl_write_chars(&s.buffer[1], n);
}

void hpgl_write_chars(const int32_t *codes, int n) {
    if (n <= 0) return;
    char bytes[kHpglBufferSlots + 1];
    for (int done = 0; done < n;) {
        const int part = n - done < kHpglBufferSlots ? n - done : kHpglBufferSlots;
        for (int i = 0; i < part; ++i) bytes[i] = char(codes[done + i] & 0xFF);
        writer()(bytes, part);
        done += part;
    }
    const ControlSequence &eol = device_model().eol;
    if (hpgl_online() && eol.count > 0) writer()(eol.bytes, eol.count);
}

void hpgl_read_reply(int32_t *codes, int max, int *n) {
    char bytes[kReadBound];
    int count = 0;
    if (max < 1) {
        *n = 0;
        return;
    }
    reader()(bytes, kReadBound, &count);
    if (count < 0 || count >= kReadBound) count = 0;
    if (count > max - 1) {
        plot_print(" WARNING - The plotter's reply of %d characters is cut to %d \n", count, max - 1);
        count = max - 1;
    }
    for (int i = 0; i < count; ++i) codes[i] = int32_t(static_cast<signed char>(bytes[i]));
    codes[count] = -1;
    *n = count + 1;
}

void hpgl_read_values(int32_t *values, int n) {
    if (n < 0) n = 0;
    if (n > kHpglMaxValues) n = kHpglMaxValues;
    int64_t slots[kHpglMaxValues + 1] = {};
    int32_t reply[kHpglReplySlots];
    int length = 0;
    hpgl_read_reply(reply, kHpglReplySlots, &length);
    int slot = n, weight = 0;
    for (int i = length - 2; i >= 0 && slot >= 1; --i) {
        const int32_t c = reply[i];
        if (c == ',') {
            --slot;
            weight = 0;
        } else if (c == '-') {
            slots[slot] = -slots[slot];
        } else if (c == 'A' || c == 'B' || c == 'C' || c == 'S' || c == 'T') {
            slots[slot] = c;
            --slot;
            weight = 0;
        } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            // Line ends and blanks a line may carry are not digits.
        } else {
            if (weight < 10) {
                int64_t place = 1;
                for (int k = 0; k < weight; ++k) place *= 10;
                slots[slot] += int64_t(c - 48) * place;
            }
            ++weight;
        }
    }
    for (int i = 1; i <= n; ++i) {
        const int64_t v = slots[i];
        values[i - 1] = int32_t(v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v);
    }
}

void hpgl_wrap_value(int32_t value, int32_t *result) {
    const int32_t g = hpgl_state().general[2];
    int64_t v = value;
    if (v < 0 && g >= 2 && g < 32) v += int64_t(2) << (g - 2);
    *result = int32_t(v % 128);
}

void hpgl_codes_to_text(const int32_t *codes, char *text, int n) {
    for (int i = 0; i < n; ++i) text[i] = char(codes[i] & 0xFF);
}

void hpgl_text_code(const char *text, int, int position, int32_t *code) {
    *code = position >= 1 ? int32_t(static_cast<unsigned char>(text[position - 1])) : 0;
}
