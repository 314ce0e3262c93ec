// The routine table through which the device operations reach the HP-GL
// driver, and the one instruction slot the set-up and the plot frame use:
// a mnemonic, then integer values or values held as reals, with the
// separator the caller asks for.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "plotutil/device/device_ops.h"
#include "plotutil/drivers/hpgl/hpgl_driver.h"

namespace {

void plot_to(float x, float y, int code) { hpgl_plot_to(x, y, code); }
void select_pen(int pen) { hpgl_select_pen(pen); }
void pen_state(int down) { hpgl_pen_state(down); }

// The device operations have put the pen on the circle's centre.
void circle(float, float, float radius, float chord) { hpgl_circle(radius, chord); }

// From the pen position (the arc's start) around the centre by the sweep.
void arc(float x, float y, float, float sweep, float, float chord) {
    const float centre[2] = {x, y};
    hpgl_arc(centre, sweep, chord);
}

void text(float x, float y, float height, float width, const char *characters, float angle, int count) {
    hpgl_text(x, y, height, width, characters, angle, count);
}

void initialise(int handshake, int reserved, float steps, char suffix, float x, float y) {
    const float origin[2] = {x, y};
    hpgl_initialise(handshake, reserved, steps, static_cast<unsigned char>(suffix), origin);
}

// Parts 2, 5 and 7 write the buffer afterwards. Part 1 is a mnemonic alone
// whose values follow in the next call; a mnemonic with no values in any
// other part is a whole instruction, ended by ";" unless separator is 0.
// Separator 2 gives the device-control syntax (";" between values, ":" at the end).
// Values held as reals outside the real parts are whole plotter units and
// are written as such; the real parts (6, 7) carry three decimals.
void send_instruction(int part, const char *mnemonic, const int *values, const float *reals, int count,
                      int separator) {
    const bool sends = part == 2 || part == 5 || part == 7;
    const bool with_reals = reals && count > 0;
    const bool with_ints = values && count > 0;
    const int sign = separator == 2 ? -1 : 1;
    if (mnemonic && *mnemonic) {
        int32_t codes[16];
        const int n = int(std::strlen(mnemonic)) < 16 ? int(std::strlen(mnemonic)) : 16;
        for (int i = 0; i < n; ++i) codes[i] = static_cast<unsigned char>(mnemonic[i]);
        // Part 1 is a mnemonic whose values come in the next call.
        const bool complete = part != 1 && !with_reals && !with_ints;
        hpgl_send_instruction(1, codes, nullptr, complete && separator != 0 ? -n : n);
    }
    if (with_reals) {
        if (part == 6 || part == 7) {
            hpgl_send_instruction(6, nullptr, reals, sign * count);
        } else {
            int32_t whole[64];
            const int n = count < 64 ? count : 64;
            for (int i = 0; i < n; ++i) whole[i] = int32_t(std::trunc(reals[i]));
            hpgl_send_reals(4, whole, nullptr, sign * n);
        }
        // Integers that follow continue the same list.
        HpglState &s = hpgl_state();
        if (with_ints && s.position > 1) s.buffer[s.position - 1] = ',';
    }
    if (with_ints) {
        int32_t copy[64];
        const int n = count < 64 ? count : 64;
        for (int i = 0; i < n; ++i) copy[i] = values[i];
        hpgl_send_instruction(4, copy, nullptr, sign * n);
    }
    if (sends) hpgl_send_instruction(2, nullptr, nullptr, 0);
}

}  // namespace

void hpgl_driver_install() {
    DriverRoutines &r = driver_routines(3);
    r.plot_to = plot_to;
    r.select_pen = select_pen;
    r.pen_state = pen_state;
    r.circle = circle;
    r.arc = arc;
    r.text = text;
    r.send_instruction = send_instruction;
    r.hpgl_initialise = initialise;
    r.hpgl_call = [](int kind, int *codes, int count) { hpgl_send_instruction(kind, codes, nullptr, count); };
    r.set_origin = [](int x, int y) {
        const int32_t xy[2] = {x, y};
        hpgl_set_origin(xy);
    };
    r.read_origin = hpgl_read_origin;
}
