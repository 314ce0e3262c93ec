// The model set-up and the capability queries.
#include "plotutil/device/device_model.h"

#include <cmath>
#include <cstring>
#include <string>

#include "plotutil/device/device_ops.h"
#include "plotutil/plot_messages.h"

// Keeps the one DeviceModel of the program and answers what the plotter can do. device_model_setup
// turns the model text and the values already stored in that object into step size, resolution and
// driver start values, and resets part of what device_state remembers. The queries then answer
// from the driver family and the model data, and several store their answer as well as return it.
// The family must be in the plot settings first, and set-up must have run, because until then the
// model number is 0 and the general cases answer.
DeviceModel &device_model() {
    static DeviceModel model;
    return model;
}

// The object is overwritten in place, so references taken earlier stay valid and see the defaults.
void device_model_reset() { device_model() = DeviceModel(); }

namespace {

int family() { return plot_settings().driver_family; }
bool hp_family() { return family() == kFamilyHpgl || family() == kFamilyHpgl2; }

// Turns steps per cm into dots per inch: 39.37 times 2.54 is 100. The tolerance absorbs float
// rounding, and an unlisted value falls back to 2032, the figure for 800 steps.
int daro_dpi(float steps_per_cm) {
    static const struct {
        float steps;
        int dpi;
    } table[] = {{39.37f, 100}, {78.74f, 200}, {157.48f, 400}, {200.0f, 508}, {314.96f, 800}, {400.0f, 1016}, {800.0f, 2032}};
    for (const auto &e : table)
        if (std::fabs(steps_per_cm - e.steps) < 0.001f) return e.dpi;
    return 2032;
}

}  // namespace

void device_model_setup(const char *model_text, int model_length, char *version, int output_mode, int *status) {
    DeviceModel &m = device_model();
    DeviceState &d = device_state();
    const std::string text(model_text, size_t(model_length > 0 ? model_length : 0));
    const std::string digits = text.substr(0, 4);
    int number = 0;
    // 7585B passes as number 7585 with variant B, while 758 is too short and 75A5 is refused.
    bool valid = digits.size() == 4;
    for (char c : digits) valid = valid && c >= '0' && c <= '9';
    if (!valid) {
        plot_print(" Invalid model number in DCF file \"%s \"\n", text.c_str());
        *status = -1;
        return;
    }
    // Four checked digits always fit an int, so stoi cannot throw here.
    number = std::stoi(digits);
    m.raster = 0;
    m.model_number = number;
    switch (family()) {
    case kFamilyDuz:
        std::memcpy(m.maker_code, "BE ", 4);
        // A resolution set beforehand is kept; the fallback of 100 gives a step of 0.01.
        if (m.duz_resolution <= 0) m.duz_resolution = 100;
        m.device_step = 1.0f / m.duz_resolution;
        d.current_pen = 1;
        break;
    case kFamilyDaro:
        std::memcpy(m.maker_code, "CA ", 4);
        m.device_step = 0.00125f;
        // This comes to 0.005, the height and width below which dev_text leaves out DARO text.
        m.daro_min_text = 4 * 0.00125f;
        if (d.current_pen < 1) d.current_pen = 8;
        m.colour_pattern = 4;
        m.device_dpi = daro_dpi(m.duz_resolution);
        break;
    case kFamilyHpgl:
    case kFamilyHpgl2:
        std::memcpy(m.maker_code, family() == kFamilyHpgl ? "HP " : "HP2", 4);
        // Integer division makes 7600 to 7699 the raster models.
        m.raster = number / 100 == 76;
        // No pen number from 0 up equals -1, so the first dev_set_pen_attributes call really
        // selects its pen.
        d.current_pen = -1;
        if (m.hp_units_per_cm <= 0.01f) m.hp_units_per_cm = number == 7475 ? 402.0f : 400.0f;
        m.device_step = 1.0f / m.hp_units_per_cm;
        // The drivers keep state of their own: they are set up when present.
        if (family() == kFamilyHpgl) {
            // The slot is tested directly, so an absent routine is passed over without the message
            // of driver_missing.
            if (DriverRoutines &r = driver_routines(kFamilyHpgl); r.hpgl_initialise)
                r.hpgl_initialise(-1, 0, 0.0f, version ? *version : ' ', m.hp_origin[0], m.hp_origin[1]);
        } else {
            DriverRoutines &r = driver_routines(kFamilyHpgl2);
            if (r.set_offset) r.set_offset(m.hp_origin[0], m.hp_origin[1]);
            if (output_mode != 2 && r.hpb_init) r.hpb_init();
        }
        break;
    default: break;
    }
    *status = 0;
    m.first_configuration = true;
    PlotSettings &ps = plot_settings();
    ps.device_needs_init = true;
    // These values differ from those of a normal first text, font or move, so the comparisons in
    // the device operations do not suppress it.
    d.last_text_ratio = d.last_text_height = 0;
    d.current_font = -1;
    d.last_position[0] = d.last_position[1] = -999;
    d.saved_page[0] = d.saved_page[1] = -999;
    d.output_mode = output_mode;
    m.variant = text.size() > 4 ? text[4] : ' ';
    // Written at the end because hpgl_initialise above still needs the version letter that came
    // in.
    if (version) *version = m.variant;
}

int dev_query_origin_mode() {
    const DeviceModel &m = device_model();
    const int mode = family() == kFamilyDaro && (m.model_number == 1042 || m.model_number == 1044) ? 2 : 1;
    device_model().origin_mode = mode;
    return mode;
}

int dev_query_hardware_fonts() {
    // Indexed by family number. Entry 0 only fills the place before family 1, and the range test
    // guards the rest.
    static const int max_font[] = {-1, 2, 10, 39, 505};
    const int f = family();
    device_model().hardware_font_max = f >= 1 && f <= 4 ? max_font[f] : -1;
    return device_model().hardware_font_max;
}

int dev_query_hardware_text() { return hp_family() ? 2 : 1; }

// Only the step depends on the model; before set-up it is the default 0.01.
void dev_query_limits(float *length, float *width, float *gap, float *step) {
    *length = 8000;
    *width = 200;
    *gap = 0.25f;
    *step = device_model().device_step;
}

void dev_query_margins(float margins[4]) {
    const int n = device_model().model_number;
    auto set = [&](float l, float b, float r, float t) {
        margins[0] = l;
        margins[1] = b;
        margins[2] = r;
        margins[3] = t;
    };
    if (family() == kFamilyDaro) {
        if (n == 5912)
            set(1.0f, 2.0f, 1.0f, 2.0f);
        else
            set(1.0f, 1.0f, 1.0f, 1.0f);
    } else if (hp_family()) {
        // Dividing by 10 groups the models by decade: 7585 gives 758 and takes the wide left
        // margin, as do 7580 to 7599.
        if (n == 7475)
            set(1.4f, 1.2f, 1.0f, 1.2f);
        else if (n == 7550)
            set(1.4f, 1.2f, 1.4f, 1.4f);
        else if (n / 10 == 758 || n / 10 == 759)
            set(3.9f, 1.5f, 1.6f, 1.5f);
        else
            set(1.7f, 1.2f, 1.2f, 1.2f);
    } else {
        set(1.0f, 1.5f, 4.0f, 1.5f);
    }
}

int dev_query_paper_invert() {
    device_model().paper_invert = family() == kFamilyDaro && device_model().model_number == 5912;
    return device_model().paper_invert;
}

int dev_query_pens(float *width_default) {
    DeviceModel &m = device_model();
    // A DARO width given by PENWIDTH wins; without one, model 5912 gets 0.254 and other models
    // 0.3.
    if (family() == kFamilyDaro)
        m.pen_width_default = m.daro_pen_width > 0 ? m.daro_pen_width : m.model_number == 5912 ? 0.254f : 0.3f;
    else
        m.pen_width_default = 0.3f;
    if (hp_family()) {
        // A resolution that is already set is kept, since 0 stands for unset.
        if (m.device_dpi == 0) m.device_dpi = m.model_number == 7600 ? 406 : 300;
        m.pixel_size[0] = 0.0322f;
        m.pixel_size[1] = 0.032f;
    }
    *width_default = m.pen_width_default;
    plot_settings().turret_count = kTurretPositions;
    return kTurretPositions;
}

int dev_query_output_form() {
    // HP-GL/2 polylines carry binary-encoded numbers: a line end put into
    // them by text records would corrupt the plot, so its bytes are kept.
    // DUZ records end with their own end-of-line sequence: a text record's
    // line end behind it would be a second one.
    const int text = family() == kFamilyHpgl2 || family() == kFamilyDuz ? 0 : 1;
    device_model().output_text_mode = text;
    return text;
}

int dev_query_hardware_dashes() { return hp_family() ? 2 : 1; }

// Set-up raises the raster flag for HP models 7600 to 7699, so a 7475 answers 0.
int dev_query_fill() { return family() >= 2 && family() <= 4 && device_model().raster ? 3 : 0; }
