// The on-line page query, elastic scaling and overlay origin
// (plotutil/settings/plotter_query.h).
#include "plotutil/settings/plotter_query.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/plot_settings.h"

void driver_missing(int family, const char *routine);

namespace {

int family() { return plot_settings().driver_family; }
bool online() { return plot_settings().output_mode == 1; }

// One call of the HP-GL instruction output; codes may be read back into.
void hpgl(int kind, int *codes, int count) {
    DriverRoutines &r = driver_routines(kFamilyHpgl);
    if (r.hpgl_call)
        r.hpgl_call(kind, codes, count);
    else
        driver_missing(kFamilyHpgl, "hpgl_call");
}

void hpgl_text(int kind, const char *text, int count) {
    int codes[16] = {};
    const int n = int(std::strlen(text));
    for (int i = 0; i < n && i < 16; ++i) codes[i] = static_cast<unsigned char>(text[i]);
    hpgl(kind, codes, count);
}

void hpgl_values(std::initializer_list<int> list, int count) {
    int codes[8] = {};
    int n = 0;
    for (int v : list) codes[n++] = v;
    hpgl(4, codes, count);
}

// The device-control instructions that set the plotter's interface up:
// buffer, turn-around and terminators, then the handshake's own.
void configure_interface() {
    const DeviceModel &m = device_model();
    hpgl_text(1, "\x1b.@", 3);
    hpgl_values({1024, 2}, -2);
    if (m.hp_handshake == 0 || m.hp_handshake == 1) {
        const int trigger = m.eol.count > 0 ? static_cast<unsigned char>(m.eol.bytes[m.eol.count - 1]) : 0;
        hpgl_text(1, "\x1b.M", 3);
        hpgl_values({20, trigger, 0, 13}, -4);
        if (m.hp_handshake == 1) {
            hpgl_text(1, "\x1b.H", 3);
            hpgl_values({80, 5, 6, 0}, -4);
        } else {
            hpgl_text(1, "\x1b.I", 3);
            hpgl_values({80, 0, 17}, -3);
        }
        hpgl_text(1, "\x1b.N", 3);
        hpgl_values({10, 19}, -2);
    }
}

// The HP driver's plot origin, in plotter units.
void set_hp_origin(int x, int y) {
    const int f = family();
    DriverRoutines &r = driver_routines(f);
    if (f == kFamilyHpgl) {
        if (r.set_origin) r.set_origin(x, y);
        else driver_missing(f, "set_origin");
    } else if (f == kFamilyHpgl2) {
        if (r.set_offset) r.set_offset(float(x), float(y));
        else driver_missing(f, "set_offset");
    }
}

void send_scaling(const int *values, int count) {
    dev_send_instruction(2, "SC", values, nullptr, count, 1);
}

}  // namespace

int *device_params() {
    static int values[8] = {};
    return values;
}

bool &hp_status_flag() {
    static bool flag = false;
    return flag;
}

void dev_query_page(float paper[2], const float margins[4], int ask) {
    if (family() != kFamilyHpgl || !online()) return;
    DeviceModel &m = device_model();
    // The escape that brings a printer-plotter into the plotter language,
    // sent as its characters.
    hpgl_text(2, "\x1b%-1B", 5);
    const bool raster_model = m.model_number / 100 == 76;
    if (!raster_model) {
        if (m.first_configuration) configure_interface();
        m.first_configuration = false;
        int options[8] = {};
        hpgl_text(1, "OO", -2);
        hpgl(3, options, 8);
        if (options[0] % 2 == 0 && m.model_number == 7586) m.model_number = 7585;
        hpgl_text(1, "\x1b.O\r", 4);
        hpgl(3, device_params(), 1);
        if ((device_params()[0] / 256) % 2 != 0) hp_status_flag() = true;
    }
    if (ask == 1) {
        int *p = device_params();
        hpgl_text(1, "OH\r", -3);
        hpgl(3, p, 4);
        const float units = m.hp_units_per_cm > 0 ? m.hp_units_per_cm : 400;
        paper[0] = float(p[2] - p[0]) / units + margins[0] + margins[2];
        paper[1] = float(p[3] - p[1]) / units + margins[1] + margins[3];
    }
    if (hp_status_flag()) {
        paper[0] -= 1.0f;
        paper[1] -= 1.0f;
    }
}

void dev_elastic_setup(int mode, float *area_w, float *area_h, float w, float h, float *scale) {
    const int f = family();
    if (f != kFamilyHpgl && f != kFamilyHpgl2) return;
    const int m = std::abs(mode);
    const float units = device_model().hp_units_per_cm > 0 ? device_model().hp_units_per_cm : 400;
    if (online() && mode == 1) {
        int *p = device_params();
        if (f == kFamilyHpgl) {
            hpgl_text(1, "OP", -2);
            hpgl(3, p, 4);
        } else {
            dev_send_instruction(1, "OP", nullptr, nullptr, 2, 0);
        }
        // An HP-GL/2 device answers nothing here: without scaling points
        // the area stays as the plot set-up worked it out.
        if (p[2] != p[0] && p[3] != p[1]) {
            *area_w = float(std::abs(p[2] - p[0])) / units;
            *area_h = float(std::abs(p[3] - p[1])) / units;
        }
    }
    const float sx = w > 0 ? *area_w / w : 1e37f, sy = h > 0 ? *area_h / h : 1e37f;
    *scale = sx < sy ? sx : sy;
    if (m == 1 || m == 2) {
        const int maxima[4] = {0, int(std::trunc(units * *area_w)), 0, int(std::trunc(units * *area_h))};
        send_scaling(maxima, 4);
        if (m == 1)
            set_hp_origin(int(std::trunc(*area_w / 2 * units)), int(std::trunc(*area_h / 2 * units)));
        else
            set_hp_origin(maxima[1] / 2, maxima[3] / 2);
    } else {
        send_scaling(nullptr, 0);
    }
}

void dev_read_origin(int *status) {
    *status = 0;
    const int f = family();
    if (f == kFamilyHpgl) {
        DriverRoutines &r = driver_routines(f);
        if (r.read_origin) r.read_origin();
        else driver_missing(f, "read_origin");
    } else if (f == kFamilyHpgl2) {
        set_hp_origin(device_params()[0], device_params()[1]);
    }
}
