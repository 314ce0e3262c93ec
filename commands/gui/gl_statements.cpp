// The workers of GLLIGHT, GLMATERIAL and GLCLIP.
#include "commands/gui/gl_statements.h"

#include <cstring>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "graphics/opengl/ogl_viewing.h"

namespace {

// A refused value is reported and the statement read to its end, so that
// it defines nothing rather than stopping at the value.
void refuse(const char *text) { cmd_report_line(text, kSeverityError, 1, 1, 1, 0); }

bool in_range(double v, double low, double high) {
    if (v >= low && v <= high) return true;
    refuse("parameter out of range");
    return false;
}

bool colour_in_range(const double rgb[3]) {
    for (int k = 0; k < 3; ++k)
        if (!in_range(rgb[k], 0, 100)) return false;
    return true;
}

double *colour_of(double *ambient, double *diffuse, double *specular, int which) {
    return which == kGlAmbient ? ambient : which == kGlDiffuse ? diffuse : specular;
}

}  // namespace

LightParams &light_params() {
    static LightParams p;
    return p;
}
MaterialParams &material_params() {
    static MaterialParams p;
    return p;
}
ClipParams &clip_params() {
    static ClipParams p;
    return p;
}

void gst_gllight_reset(void) { light_params() = LightParams(); }

void gst_gllight_number(double n) {
    LightParams &p = light_params();
    if (n <= 0) {
        refuse("parameter out of range");
        return;
    }
    const int number = int(n);
    LightRecord record;
    if (number > 8) {
        define_light(number, record);  // reports the number
        return;
    }
    if (!inquire_light(number, 1, &record)) return;
    p.record = record;
    p.light = number;
    p.type = record.kind;
}

void gst_gllight_on(int on) { light_params().record.on = on; }

void gst_gllight_type(double n) {
    LightParams &p = light_params();
    if (!in_range(n, 0, 4)) {
        p.light = -1;
        return;
    }
    p.type = p.record.kind = int(n);
}

void gst_gllight_colour(int which, const double rgb[3]) {
    LightParams &p = light_params();
    if (!colour_in_range(rgb)) {
        p.light = -1;
        return;
    }
    std::memcpy(colour_of(p.record.ambient, p.record.diffuse, p.record.specular, which), rgb, 3 * sizeof(double));
}

void gst_gllight_position(int direction, const double point[3]) {
    LightRecord &r = light_params().record;
    std::memcpy(direction ? r.direction : r.position, point, 3 * sizeof(double));
}

void gst_gllight_value(int which, double v) {
    LightParams &p = light_params();
    const double high = which == kGlIntensity ? 1 : which == kGlExponent ? 128 : 180;
    if (!in_range(v, 0, high)) {
        p.light = -1;
        return;
    }
    if (which == kGlIntensity) p.record.intensity = v;
    else if (which == kGlExponent) p.record.spot_exponent = v;
    else p.record.spot_cutoff = v;
}

void gst_gllight_apply(void) {
    const LightParams &p = light_params();
    if (p.light > 0 && p.type >= 0) define_light(p.light, p.record);
}

void gst_glmaterial_reset(void) { material_params() = MaterialParams(); }

void gst_glmaterial_number(double n) {
    MaterialParams &p = material_params();
    if (n <= 0) {
        refuse("parameter out of range");
        return;
    }
    const int number = int(n);
    MaterialRecord record;
    if (number > 65535) {
        define_material(number, record);  // reports the number
        return;
    }
    if (inquire_material(number, 1, &record)) p.record = record;
    p.material = number;
}

void gst_glmaterial_colour(int which, const double rgb[3]) {
    MaterialParams &p = material_params();
    if (!colour_in_range(rgb)) {
        p.material = -1;
        return;
    }
    if (which == kGlColour) {
        std::memcpy(p.record.colour, rgb, 3 * sizeof(double));
        p.simple_given = 1;
    } else {
        std::memcpy(colour_of(p.record.ambient, p.record.diffuse, p.record.specular, which), rgb, 3 * sizeof(double));
        p.lighting_given = 1;
    }
}

void gst_glmaterial_value(int which, double v) {
    MaterialParams &p = material_params();
    if (!in_range(v, 0, which == kGlAlpha ? 1 : 100)) {
        p.material = -1;
        return;
    }
    if (which == kGlAlpha) {
        p.record.alpha = v;
        p.simple_given = 1;
    } else {
        p.record.shininess = v;
        p.lighting_given = 1;
    }
}

void gst_glmaterial_apply(void) {
    MaterialParams &p = material_params();
    if (p.material <= 0) return;
    if (p.simple_given == p.lighting_given) {
        refuse("invalid parameter specification");
        return;
    }
    p.record.kind = p.simple_given ? 1 : 2;
    define_material(p.material, p.record);
}

void gst_glclip_reset(void) { clip_params() = ClipParams(); }
void gst_glclip_on(int on) { clip_params().on = on; }
void gst_glclip_equation(const char *name, int index) {
    ClipParams &p = clip_params();
    p.equation = name;
    p.index = index;
    p.equation_given = 1;
}

int clip_plane_count(const double *values, int read) {
    int count = 0;
    for (int group = 0; group < 6 && count + 4 <= read; ++group, count += 4) {
        const double *g = values + count;
        if (g[0] == 0 && g[1] == 0 && g[2] == 0 && g[3] == 0) break;
    }
    return count;
}

void gst_glclip_apply(void) {
    const ClipParams &p = clip_params();
    double values[24] = {};
    int read = 0;
    if (p.on && p.equation_given) {
        const int length = int(p.equation.size());
        int size = 0;
        for (int i = 1; read < 24 && (i == 1 || i <= size); ++i) {
            int level = 0, status = 0;
            kepnar(p.equation.c_str(), &length, &i, &values[read], &level, &size, &status);
            if (status != 0) break;
            ++read;
        }
    }
    glclip_hand_over(p.on, p.equation_given, values, read);
}

void glclip_hand_over(int on, int equation_given, const double values[24], int read) {
    const int count = on && equation_given ? clip_plane_count(values, read) : 0;
    OGL_setClipPlanes(on, equation_given, count, values);
}
