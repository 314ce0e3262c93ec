// DeviceModel: what the plotter model of the configuration entry and the
// PLOTOPTIONS section of its driver family make of the device: step size,
// resolution, maker code, raster capability, control sequences, handshakes,
// pens and margins; the set-up of the model, the capability queries the
// start-up asks, and the PLOTOPTIONS readers of the families.
#pragma once
#include <string>

#include "plotutil/plot_settings.h"

// A control sequence of a fixed size with its count (0 = none).
struct ControlSequence {
    char bytes[81] = {};
    int count = 0;
};

struct DeviceModel {
    int model_number = 0;
    char variant = ' ';
    char maker_code[4] = "   ";
    int raster = 0;
    float device_step = 0.01f;
    float duz_resolution = 0;
    int duz_ebcdic = 0;  // DUZ texts are EBCDIC (EBCDIC=Y)
    float daro_steps[6] = {};
    float hp_units_per_cm = 0;
    int device_dpi = 0;
    float daro_min_text = 0;
    int colour_pattern = 4;
    ControlSequence initialise, eob, syn, trailer, preamble, postamble, eol;
    int daro_handshake = 0;
    int daro_checksum = 1;
    int hp_handshake = 0;
    int hp_reset = 0;
    int hp_paper_width = 0;
    int hp_negmotion = 0, hp_colour = 0, hp_hardclip = 1, hp_verbose = 0, long_axis = 0;
    float hp_origin[2] = {};
    bool hp_origin_given = false;
    int npens = kPenCount;
    bool npens_given = false;
    float pen_width[kPenCount + 1] = {};
    float pen_width_default = 0.3f;
    float daro_pen_width = 0;  // PENWIDTH (0 unset)
    float pixel_size[2] = {0.02f, 0.02f};
    int origin_mode = 1;
    int hardware_font_max = -1;
    int paper_invert = 0;
    int output_text_mode = 1;
    bool first_configuration = true;
};

DeviceModel &device_model();
void device_model_reset();

// Sets the model up from its text (the first four characters the model
// number, the fifth its variant): status 0, or -1 with the invalid-model
// message, nothing else changed. version comes in as the entry's version
// letter and goes out as the variant.
void device_model_setup(const char *model_text, int model_length, char *version, int output_mode, int *status);

// The capability queries, as plot_run_start asks them.
int dev_query_origin_mode();
int dev_query_hardware_fonts();
int dev_query_hardware_text();
void dev_query_limits(float *length, float *width, float *gap, float *step);
void dev_query_margins(float margins[4]);
int dev_query_paper_invert();
int dev_query_pens(float *width_default);
int dev_query_output_form();
int dev_query_hardware_dashes();
int dev_query_fill();

// PLOTOPTIONS of each family: reads the section's pairs; returns the
// record reader's last answer.
int dcf_plotoptions_daro(int status);
int dcf_plotoptions_duz(int status);
int dcf_plotoptions_hpgl(int status);
