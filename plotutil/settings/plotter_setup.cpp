// Turret performance instructions and roll-plotter panels.
#include "plotutil/settings/plotter_setup.h"

#include <algorithm>
#include <cmath>

#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_settings.h"

namespace {

int family() { return plot_settings().driver_family; }

// A two-letter mnemonic, then its integer values.
void send(const char *mnemonic, const int *values, int count, int separator) {
    dev_send_instruction(1, mnemonic, nullptr, nullptr, 2, separator);
    dev_send_instruction(4, nullptr, values, nullptr, count, separator);
}

bool performance_model(int m) {
    return m == 7580 || m == 7585 || m == 7586 || m == 7550 || (m >= 7590 && m <= 7599) || m == 7475;
}

// VS or AS: one instruction for all positions when they agree, else one
// per position with a value above 0.
void per_position(const char *mnemonic, const TurretRecord *records, int count, int field) {
    bool same = true;
    for (int i = 1; i < count; ++i) same = same && records[i].motion[field] == records[0].motion[field];
    if (same) {
        const int v = int(records[0].motion[field]);
        if (records[0].motion[field] > 0) send(mnemonic, &v, 1, 0);
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (!(records[i].motion[field] > 0)) continue;
        const int v[2] = {int(records[i].motion[field]), i + 1};
        send(mnemonic, v, 2, 0);
    }
}

// A force above 8 is in grams: the first level whose force reaches it.
int force_level(float force) {
    static const int kGrams[8] = {10, 18, 26, 34, 42, 50, 58, 66};
    int d = std::max(1, int(force + 0.5f));
    if (d <= 8) return d;
    for (int k = 0; k < 8; ++k)
        if (kGrams[k] >= d) return k + 1;
    return 8;
}

}  // namespace

void dev_define_turrets(const TurretRecord *records, int count) {
    const int m = device_model().model_number;
    if (family() == kFamilyDaro) {
        DriverRoutines &r = driver_routines(kFamilyDaro);
        if (!r.define_pen_slot) {
            plot_print(" (E) The DARO driver has no define_pen_slot routine yet \n");
            return;
        }
        // The model's largest acceleration code and speed.
        int most_a = 1, most_v = 35;
        if (m == 1073) most_a = 1, most_v = 53;
        else if (m == 1075) most_a = 2, most_v = 89;
        else if (m == 1077) most_a = 4, most_v = 132;
        else if (m / 100 == 9) most_a = 4, most_v = 108;
        for (int i = 0; i < count; ++i) {
            const int speed = std::min(most_v, std::max(0, int(records[i].motion[1])));
            const int acceleration = std::min(most_a, std::max(0, int(records[i].motion[2])));
            r.define_pen_slot(i + 1, acceleration, speed);
        }
        return;
    }
    if (family() != kFamilyHpgl || device_model().raster || !performance_model(m) || count <= 0) return;
    per_position("VS", records, count, 1);
    if (m != 7475) per_position("AS", records, count, 2);
    for (int i = 0; i < count; ++i) {
        if (!(records[i].motion[0] > 0)) continue;
        const int v[2] = {force_level(records[i].motion[0]), i + 1};
        send("FS", v, 2, 1);
    }
}

void dev_panels(int *n, float length, float width) {
    (void)width;
    if (family() != kFamilyHpgl && family() != kFamilyHpgl2) return;
    const DeviceModel &dm = device_model();
    const int series = dm.model_number / 100;
    *n = 1;
    if (series != 75 && series != 76) return;
    long first, step, half;
    switch (dm.hp_paper_width) {
    case 91: first = 46368, step = 47568, half = 16800; break;
    case 61: first = 34176, step = 35376, half = 10800; break;
    case 28: first = 14872, step = 16072, half = 4200; break;
    default: return;
    }
    const double units = double(dm.hp_units_per_cm) * length;
    const long a = long((units - first) / step + 1);
    *n = int(a + 1);
    const long start = -(step / 2) - a * step;
    const int ip[4] = {int(start), int(-half), int(step / 2), int(half)};
    const int sc[4] = {int(-(step / 2)), int(-start), int(-half), int(half)};
    if (family() == kFamilyHpgl) {
        const float ipr[4] = {float(ip[0]), float(ip[1]), float(ip[2]), float(ip[3])};
        const float scr[4] = {float(sc[0]), float(sc[1]), float(sc[2]), float(sc[3])};
        dev_send_instruction(2, "IP", nullptr, ipr, 4, 1);
        dev_send_instruction(2, "SC", nullptr, scr, 4, 1);
    } else {
        dev_send_instruction(2, "IP", ip, nullptr, 4, 1);
        dev_send_instruction(2, "SC", sc, nullptr, 4, 1);
    }
}

void dev_next_panel() {
    if (family() == kFamilyHpgl2) {
        dev_send_instruction(2, "FR", nullptr, nullptr, 0, 1);
    } else if (family() == kFamilyHpgl) {
        DriverRoutines &r = driver_routines(kFamilyHpgl);
        if (r.pen_state) r.pen_state(0);
        dev_send_instruction(2, "FR", nullptr, nullptr, 0, 1);
    }
}
