// Bringing an HP-GL plotter into a known state before a plot: the
// device-control dialogue of the configured handshake (or the configured
// initialisation text in its place), the reset, the pen colours, and, over
// a live line, the plotter's model, paper limits and hard-clip limits read
// back to place the plot origin. Also the small scaling services: origin
// read back and set, page size, steps factor and paper corners.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "plotutil/device/device_model.h"
#include "plotutil/drivers/hpgl/hpgl_driver.h"
#include "plotutil/plot_messages.h"
#include "plotutil/settings/colour_table.h"

namespace {

// The device-control parameters of the two handshake groups, as HP's
// device-control instructions take them:
//   ESC.M  turnaround delay, output trigger, echo terminator, output
//          terminators (carriage return, the line's reply terminator);
//   ESC.I/ESC.H selector (2: ESC.I), then its four values: for XON/XOFF
//          the buffer threshold, no enquiry, XON as trigger; for
//          enquire/acknowledge the block size, ENQ (5) and the answer
//          ACK (6) with a carriage return;
//   ESC.N  inter-character delay and the XOFF trigger;
//   ESC.@  logical buffer size and I/O conditions (hardwire adds bit 0).
// Group 1 serves XON/XOFF and hardwire, group 2 enquire/acknowledge.
constexpr int32_t kGroupXon[15] = {0, 0, 0, 13, 0, 2, 80, 0, 17, 17, 0, 19, 19, 1024, 0};
constexpr int32_t kGroupEnq[15] = {0, 0, 0, 13, 0, 1, 128, 5, 6, 13, 0, 0, 0, 1024, 0};
// The third general value gives the 7-bit range of the value wrap.
constexpr int32_t kGeneral[12] = {0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The values are widened to long so that one set of %ld formats serves int32_t and int arguments
// alike.
void verbose(const char *format, long a = 0, long b = 0, long c = 0, long d = 0, long e = 0) {
    if (device_model().hp_verbose) plot_print(format, a, b, c, d, e);
}

void send_text(int kind, const char *text, int count) {
    int32_t codes[96];
    const int n = int(std::strlen(text));
    for (int i = 0; i < n && i < 96; ++i) codes[i] = static_cast<unsigned char>(text[i]);
    hpgl_send_instruction(kind, codes, nullptr, count < 0 ? -n : n);
}

// An escape ESC . letter, with no terminator.
void send_escape(char letter) {
    int32_t codes[3] = {27, '.', letter};
    hpgl_send_instruction(1, codes, nullptr, 3);
}

// Copies because the instruction call takes a non-const pointer, which kind 3 writes through. The
// sign of count is passed on: {1024, 0} with -2 goes out as "1024;0:". At most 15 values fit.
void send_values(int kind, const int32_t *values, int count) {
    int32_t copy[15];
    const int n = std::abs(count);
    for (int i = 0; i < n && i < 15; ++i) copy[i] = values[i];
    hpgl_send_instruction(kind, copy, nullptr, count);
}

// Kind 3 writes the buffer first, so a query queued with kind 1 goes out before the read. Without
// a reply the values are all set to 0, not left as they were.
void read_values(int32_t *values, int count) { hpgl_send_instruction(3, values, nullptr, count); }

// Two readings of four values after the instruction; the second counts.
void read_limits(const char *instruction, int32_t limits[4]) {
    for (int i = 0; i < 2; ++i) {
        send_text(1, instruction, -2);
        read_values(limits, 4);
    }
}

}  // namespace

// Mode 1 copies the caller's tables into the state, mode 2 copies them back out, and another mode
// does nothing. The sizes come from the state's arrays, so the caller's must hold 15, 15 and 12
// values.
void hpgl_store_parameters(int mode, int32_t first[15], int32_t second[15], int32_t general[12]) {
    HpglState &s = hpgl_state();
    if (mode == 1) {
        std::memcpy(s.parameters[0], first, sizeof s.parameters[0]);
        std::memcpy(s.parameters[1], second, sizeof s.parameters[1]);
        std::memcpy(s.general, general, sizeof s.general);
    } else if (mode == 2) {
        std::memcpy(first, s.parameters[0], sizeof s.parameters[0]);
        std::memcpy(second, s.parameters[1], sizeof s.parameters[1]);
        std::memcpy(general, s.general, sizeof s.general);
    }
}

void hpgl_load_parameter_table() {
    int32_t first[15], second[15], general[12];
    std::memcpy(first, kGroupXon, sizeof first);
    std::memcpy(second, kGroupEnq, sizeof second);
    std::memcpy(general, kGeneral, sizeof general);
    hpgl_store_parameters(1, first, second, general);
}

void hpgl_initialise(int H, int, float steps, int suffix, const float origin[2]) {
    HpglState &s = hpgl_state();
    const DeviceModel &m = device_model();
    // The last decimal digit is the handshake, so 13 gives 3. The sign and the full value of H
    // still matter below.
    const int h = std::abs(H) % 10;
    // Only two groups exist: a handshake the dialogue does not know uses
    // the first.
    int g = H == 4 ? 1 : h + 1;
    // Digit 0 gives group 1 and digit 1 gives group 2; digits 2 and 3 would give 3 and 4 and so
    // fall back to 1.
    if (g > 2) g = 1;
    // Points into the state, not at a copy, so it sees the values that the table load further down
    // puts there.
    const int32_t *P = s.parameters[g - 1];  // P[k - 1] is P(g,k)
    if (H >= 0 && h <= 4) {
        static const char *const kNames[5] = {"handshake is XON XOFF\n", "handshake is ACHK-NACK\n",
                                              "handshake is HPIB\n", "handshake is NONE\n",
                                              "handshake is HARDWIRE\n"};
        verbose(kNames[h]);
    }
    s.suffix = suffix;
    s.scale = steps;
    // A negative H keeps the parameters already in the state, such as those set through
    // hpgl_store_parameters.
    if (H >= 0) hpgl_load_parameter_table();
    s.pen_count = 256;
    // Drops whatever an earlier plot left unwritten in the buffer.
    s.position = 1;
    s.pen_down = 0;
    s.pa_continues = 0;
    s.setup_flag = 0;
    s.handshake = h;
    s.limit = kHpglBufferLimit;
    s.origin[0] = s.reported_origin[0] = origin[0];
    s.origin[1] = s.reported_origin[1] = origin[1];
    // Clearing the cached pairs makes the next label send its SI and DI again instead of relying
    // on settings from before the reset.
    s.text_size[0] = s.text_size[1] = 0;
    s.text_direction[0] = s.text_direction[1] = 0;
    if (H == -1) return;

    const std::string colours = hpb_palette_string();
    const bool initialise_text = m.initialise.count >= 1;
    const bool online = hpgl_online();
    bool dialogue = true;  // steps 8 and 9
    // The configured text takes the place of the escape dialogue and of IN or DF. It goes out as
    // it stands, without an added ";", and is cut at 80 characters. Offline, nothing of the
    // dialogue follows it.
    if (initialise_text) {
        int32_t codes[81];
        const int n = m.initialise.count < 80 ? m.initialise.count : 80;
        for (int i = 0; i < n; ++i) codes[i] = static_cast<unsigned char>(m.initialise.bytes[i]);
        hpgl_send_instruction(2, codes, nullptr, n);
        dialogue = online;
    } else {
        if (h != kHpglHpib && h != kHpglNone) {
            // Keeps hpgl_flush from sending an enquiry ahead of each write while the plotter does
            // not yet know the handshake; the state's handshake may already be 0, which would
            // otherwise trigger it.
            s.setup_flag = 999;
            send_escape('Y');
            verbose("send ESC.Y\n");
            send_escape('@');
            // Hardwire replaces the second value, giving "1024;1:" where the other handshakes send
            // "1024;0:".
            const int32_t at[2] = {P[13], H == 4 ? 1 : P[14]};
            send_values(5, at, -2);
            verbose("send ESC.@ \n");
            send_escape('J');
            verbose("send ESC.J\n");
            send_escape('K');
            verbose("send ESC.K\n");
        }
        // Kind 2 also writes out the escapes still waiting in the buffer. With an hp_reset other
        // than 0 or 1 neither instruction is sent, and they leave with a later write.
        if (m.hp_reset == 0) send_text(2, "IN", -2);
        if (m.hp_reset == 1) send_text(2, "DF", -2);
        if (h == kHpglNone) {
            dialogue = false;
        } else {
            send_escape('M');
            send_values(4, P, -5);
            verbose("send ESC.M with values=%ld %ld %ld %ld %ld \n", P[0], P[1], P[2], P[3], P[4]);
            if (H != 4) {
                send_escape('N');
                // The three values start at the eleventh parameter, so the XON group sends
                // "0;19;19:".
                send_values(4, P + 10, -3);
                verbose("send ESC.N with values %ld %ld %ld \n", P[10], P[11], P[12]);
            }
        }
    }
    if (dialogue) {
        bool enquire = true;
        if (online) {
            int32_t reply[2] = {};
            send_text(1, "OI", -2);
            read_values(reply, 2);
            // The reply is parsed from its right end, where a letter fills a slot of its own:
            // "7475A" gives 'A' as the second value and 7475 as the first.
            s.model = reply[0];
            s.suffix = reply[1];
            verbose("%ld %ld \n", s.model, s.suffix);
            // After a configured text or on HP-IB only the identity is read, and the handshake
            // stays as it is.
            enquire = !(initialise_text || h == kHpglHpib);
        }
        if (enquire && H != 4) {
            if (P[5] == 2) {
                send_escape('I');
                send_values(5, P + 6, -4);
                verbose("send ESC.I with values %ld %ld %ld %ld \n", P[6], P[7], P[8], P[9]);
                // From here on the field describes the link rather than the configured digit: 1
                // lets hpgl_flush write without asking, while 0, set in the other branch, makes it
                // send the enquiry character and wait for a reply before each write.
                s.handshake = 1;
            } else {
                send_escape('H');
                send_values(5, P + 6, -4);
                verbose("send ESC.H with values %ld %ld %ld %ld \n", P[6], P[7], P[8], P[9]);
                s.handshake = 0;
                s.enquiry = P[7];
            }
            // Nothing can answer offline, so the plot's end must take the branch of hpgl_plot_to
            // that closes with PU and PG and no escapes.
            if (!online) s.handshake = kHpglNone;
            s.setup_flag = 0;
        }
    }
    // The pen colours, in pieces of 61 characters.
    for (size_t at = 0; at < colours.size(); at += 61) {
        int32_t codes[61];
        const size_t n = colours.size() - at < 61 ? colours.size() - at : 61;
        for (size_t i = 0; i < n; ++i) codes[i] = static_cast<unsigned char>(colours[at + i]);
        // No ";" is added, so a piece may stop in the middle of an instruction and the next one
        // carries on. 130 characters go as 61, 61 and 8.
        hpgl_send_instruction(2, codes, nullptr, int(n));
    }
    // hpgl_select_pen wraps pen numbers by this count. Offline, the model is the last one a
    // plotter reported; a model not listed here keeps 256. The configured count comes last so that
    // it overrides the model's.
    if ((s.model == 7220 || s.model == 9872) && s.suffix != 'C' && s.suffix != 'T') s.pen_count = 4;
    if (s.model == 7470) s.pen_count = 2;
    if (s.model == 7475) s.pen_count = 6;
    if (m.npens_given) s.pen_count = m.npens;
    if (online) {
        read_limits("OP", s.paper);
        verbose("Point p1  is %ld %ld \n", s.paper[0], s.paper[1]);
        verbose("Point p2  is %ld %ld \n", s.paper[2], s.paper[3]);
        if (s.model == 7586 || s.model == 7550) {
            int32_t status = 0;
            send_escape('O');
            read_values(&status, 1);
            verbose("send ESC.O \n");
            // An even status turns a 7586 into a 7585 for the rest of the run's decisions; a
            // missing reply reads as 0 and does the same. AF needs both low bits, so status 3
            // sends it and status 1 does not.
            if (status % 2 == 0 && s.model == 7586) {
                s.model = 7585;
                verbose("plotter is not roll feed: \n");
                verbose("         type of plotter is %ld \n", s.model);
            }
            if ((status & 3) == 3) send_text(2, "AF", -2);
        }
        // The paper limits change only the reported origin; the origin used for drawing stays the
        // caller's unless the hard-clip corner replaces both below.
        s.reported_origin[0] = float(s.paper[0]);
        s.reported_origin[1] = float(s.paper[1]);
        if (m.hp_hardclip) {
            read_limits("OH", s.hard_clip);
            verbose("Point h1  is %ld %ld \n", s.hard_clip[0], s.hard_clip[1]);
            verbose("Point h2  is %ld %ld \n", s.hard_clip[2], s.hard_clip[3]);
            s.origin[0] = s.reported_origin[0] = float(s.hard_clip[0]);
            s.origin[1] = s.reported_origin[1] = float(s.hard_clip[1]);
        }
        send_text(1, "CS", 2);
        int32_t zero = 0;
        hpgl_send_instruction(4, &zero, nullptr, 1);
    }
    // Calls plot_print directly because verbose passes only long values, and %g needs doubles.
    if (device_model().hp_verbose)
        plot_print("plot orig is =%g %g \n", double(s.reported_origin[0]), double(s.reported_origin[1]));
}

void hpgl_read_origin() {
    HpglState &s = hpgl_state();
    // All three values must be asked for although the third is unused: the parser fills slots from
    // the right, so "100,200,1" read as two values would give 200 and 1.
    int32_t reply[3] = {};
    send_text(1, "OA", -2);
    read_values(reply, 3);
    s.origin[0] = float(reply[0]);
    s.origin[1] = float(reply[1]);
}

// Takes plotter units, not plot units, and leaves the reported origin alone.
void hpgl_set_origin(const int32_t xy[2]) {
    HpglState &s = hpgl_state();
    s.origin[0] = float(xy[0]);
    s.origin[1] = float(xy[1]);
}

void hpgl_page_size(float width, float height) {
    // Adds a quarter unit to each side before scaling by 400: a width of 8 gives 8.25 * 400 =
    // 3300.
    int32_t sides[2] = {int32_t(std::trunc((width + 0.25f) * 400)), int32_t(std::trunc((height + 0.25f) * 400))};
    send_text(1, "PS", 2);
    hpgl_send_instruction(4, sides, nullptr, 2);
}

// Returned by reference so that callers can assign it; the new value takes effect at the next
// hpgl_set_steps.
int &hpgl_unit_selector() {
    static int selector = 1;
    return selector;
}

void hpgl_set_steps(float factor) {
    HpglState &s = hpgl_state();
    // Written as a negated range so that a NaN also falls back to 1, along with zero, negative and
    // too large factors.
    if (!(factor > 0 && factor <= 32767)) factor = 1;
    const bool model_7475 = s.model == 7475;
    // The model must be known by now, as a 7475 has its own steps: factor 1 in centimetres gives
    // 402 there and 400 elsewhere. A selector other than 0 or 1 leaves the scale unchanged.
    if (hpgl_unit_selector() == 0) s.scale = factor * (model_7475 ? 1020.0f : 1016.0f);
    if (hpgl_unit_selector() == 1) s.scale = factor * (model_7475 ? 402.0f : 400.0f);
}

void hpgl_paper_corner(int model, int p, int32_t corner[2]) {
    // kX and kY share one index and must stay aligned. Counted from 1, entries 1 to 20 serve the
    // 7585 group, 21 to 36 the 7580, 37 to 40 the 7550, 41 to 44 the 7475, 45 the 7470, and 46 to
    // 48 the remaining models.
    static const int32_t kX[48] = {-22190, -15120, -6875,  -6780,  -2700, -20840, -15710, -7090,  -7100, -2790,
                                   -22590, -15520, -7270,  -7180,  -3090, -21250, -16110, -7485,  -7500, -3190,
                                   -15120, -10280, -6780,  -2700,  -15710, -9640, -7100,  -2790,  -15520, -10680,
                                   -7180,  -3090,  -16110, -10040, -7500, -3190,  380,    430,    620,   80,
                                   170,    603,    522,    250,    250,   520,    520,    520};
    static const int32_t kY[48] = {-15740, -10760, -10785, -4830,  -4830,  -16180, -10060, -10075, -4500, -4500,
                                   -16145, -11160, -11180, -5240,  -5230,  -16580, -10460, -10480, -4900, -4900,
                                   -10760, -7260,  -4830,  -4830,  -10060, -7530,  -4500,  -4500,  -11160, -7660,
                                   -5240,  -5230,  -10460, -7930,  -4900,  -4900,  430,    200,    80,    320,
                                   602,    529,    259,    596,    279,    380,    1140,   1020};
    int b = p + 1;
    // Paper codes from 100 up restart at 1, so 103 gives 4; the branches below test p again to
    // tell the two ranges apart.
    if (b > 100) b = p - 99;
    if (model == 7585 || model == 7586 || (model >= 7590 && model <= 7599)) {
        // Closes the gap between codes 0 to 4 and 10 to 14: p = 12 gives 13, then 8, and p = 112
        // gives 18.
        if (b > 10) b -= 5;
        if (p >= 100) b += 10;
    } else if (model == 7580) {
        // p = 1 gives d = 2 and entry 21; p = 111 gives d = 6 and entry 33.
        const int d = b < 11 ? b : b - 6;
        b = p >= 100 ? d + 27 : d + 19;
    } else {
        if (b >= 11) b -= 8;
        if (model == 7550)
            b += 33;
        else if (model == 7475)
            b += 37;
        else if (model == 7470)
            b = 45;
        else
            b = p == 1013 ? 48 : p == 1003 ? 47 : 46;
    }
    // A paper code that leads outside the table takes the first entry, which keeps the lookup
    // within the 48 values.
    if (b < 1 || b > 48) b = 1;
    corner[0] = kX[b - 1];
    corner[1] = kY[b - 1];
}
