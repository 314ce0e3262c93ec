// The device operations: each dispatches on the driver family of the run.
#include "plotutil/device/device_ops.h"

#include <cmath>
#include <set>
#include <string>

#include "kernel/geometry/constants.h"
#include "plotutil/device/device_model.h"
#include "plotutil/device/plot_output.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_settings.h"

namespace {

// Passes drawing, pen, text and fill requests to the driver of the current family through tables
// of routine pointers, where place 0 stays free because families count from 1. An operation reads
// the family from the plot settings, adapts the arguments to that driver and calls a slot through
// DRIVER_CALL, which reports an empty slot instead of calling it. device_state remembers the last
// pen, font, text shape and position so that repeated requests can be left out. Code that changes
// the device without updating that record upsets the later comparisons. Drivers have to fill their
// slots through driver_routines before they are used.
DriverRoutines g_tables[5];
// Handed out for a family outside 1 to 4 and blanked on each such call, so a slot written there
// does not last.
DriverRoutines g_empty;

std::set<std::string> &reported() {
    static std::set<std::string> names;
    return names;
}

int family() { return plot_settings().driver_family; }

}  // namespace

// Reports a routine the family's driver does not have yet, once until the
// next plot start.
void driver_missing(int f, const char *routine) {
    // The family number is part of the key, so arc missing in family 3 becomes 3arc and is
    // reported apart from arc in family 4.
    const std::string key = std::to_string(f) + routine;
    // insert returns false in second when the key was there already, which limits the message to
    // one until driver_missing_forget empties the set.
    if (!reported().insert(key).second) return;
    plot_print(" (E) The %s driver has no %s routine yet \n", driver_family_name(f), routine);
}

void driver_missing_forget() { reported().clear(); }

// The do and while wrapper makes the call a single statement, so it can follow an if without
// braces. #slot turns the slot name into the text of the message. f is evaluated more than once
// and should be a plain variable or constant.
#define DRIVER_CALL(f, slot, ...)                        \
    do {                                                 \
        DriverRoutines &routines_ = driver_routines(f);  \
        if (routines_.slot)                              \
            routines_.slot(__VA_ARGS__);                 \
        else                                             \
            driver_missing(f, #slot);                    \
    } while (0)

DeviceState &device_state() {
    static DeviceState state;
    return state;
}

void device_state_reset() { device_state() = DeviceState(); }

DriverRoutines &driver_routines(int f) {
    if (f < 1 || f > 4) {
        g_empty = DriverRoutines();
        return g_empty;
    }
    return g_tables[f];
}

const char *driver_family_name(int f) {
    switch (f) {
    case kFamilyDuz: return "DUZ";
    case kFamilyDaro: return "DARO";
    case kFamilyHpgl: return "HP-GL";
    case kFamilyHpgl2: return "HP-GL/2";
    default: return "unknown";
    }
}

DeviceDataHooks &device_data_hooks() {
    static DeviceDataHooks hooks;
    return hooks;
}

void dev_plot(float x, float y, int code) {
    const int f = family();
    // dev_draw_to passes code 2 to draw and 3 to move with the pen up. An unknown family is
    // ignored here without a message.
    if (f >= 1 && f <= 4) DRIVER_CALL(f, plot_to, x, y, code);
}

void dev_begin_plot(int a, int b, int c) {
    const int f = family();
    if (f == kFamilyDuz || f == kFamilyDaro) DRIVER_CALL(f, begin_plot, a, b, c);
}

void dev_select_pen(int pen) {
    const int f = family();
    if (f >= 1 && f <= 4) DRIVER_CALL(f, select_pen, pen);
}

void dev_send_instruction(int part, const char *mnemonic, const int *values, const float *reals, int count,
                          int separator) {
    const int f = family();
    // For DUZ and DARO nothing is sent, which also covers the PM and FP calls that
    // dev_fill_polygon makes in a DUZ run.
    if (f == kFamilyHpgl || f == kFamilyHpgl2) DRIVER_CALL(f, send_instruction, part, mnemonic, values, reals, count, separator);
}

// A red of -1 tells the callers that no colour is known, and it stays so when no colour hook is
// set.
void dev_get_colour(int colour, float *red, float *green, float *blue) {
    *red = *green = *blue = -1;
    if (device_data_hooks().colour) device_data_hooks().colour(colour, red, green, blue);
}

namespace {

void hp_pen_colour(int pen, int colour, float red, float green, float blue) {
    // Colour parts from 0 to 100 are scaled to 0 to 255 and cut to integers: 50 becomes 127.
    DRIVER_CALL(kFamilyHpgl2, pen_colour, colour, int(red * 2.55f), int(green * 2.55f), int(blue * 2.55f));
    (void)pen;
}

}  // namespace

void dev_set_pen_attributes(int pen_code, int line_type) {
    const int f = family();
    DeviceState &d = device_state();
    const DeviceModel &m = device_model();
    if (pen_code == 9999) {
        // This code goes straight to the driver and leaves current_pen alone, so the pen
        // remembered before it still counts as selected.
        dev_select_pen(pen_code);
        return;
    }
    // The remainder removes whole multiples of 256: code 259 means pen 3.
    const int pen = pen_code % 256;
    if (pen != d.current_pen) {
        int colour = pen;
        float red = -1, green = -1, blue = -1;
        const bool raster = f == kFamilyHpgl2 && m.raster;
        if (raster) {
            // The pen-to-colour table is used for raster HP-GL/2 only; a pen outside it serves as
            // its own colour number.
            colour = pen >= 0 && pen <= kPenCount ? plot_settings().pen_plot_colour[pen] : pen;
            dev_get_colour(colour, &red, &green, &blue);
            if (red >= 0) hp_pen_colour(pen, colour, red, green, blue);
        }
        if (f == kFamilyDaro) {
            if (d.pen_width_emulation) {
                // The width table is indexed by the position in the turret, not by the pen: pen 2
                // with an offset of 4 reads entry 6. The pen is defined before it is selected
                // below.
                const int index = pen + d.turret_offset;
                const float width = index >= 0 && index <= kPenCount ? m.pen_width[index] : 0;
                DRIVER_CALL(f, define_pen, 1, int(width * 10), index);
            }
            dev_select_pen(colour + d.turret_offset);
        } else if (f == kFamilyDuz) {
            dev_select_pen(colour);
        } else if (f == kFamilyHpgl || f == kFamilyHpgl2) {
            dev_select_pen(pen);
            // red is still -1 when no colour values were found, so the pen gets a colour number in
            // place of the values sent above.
            if (raster && red == -1) DRIVER_CALL(f, pen_colour_index, pen, colour);
        }
        // The pen is remembered without the turret offset, because the comparison above is made
        // without it.
        d.current_pen = pen;
    }
    // HP families are finished here; the line type has no effect for them in this function.
    if (f != kFamilyDuz && f != kFamilyDaro) return;
    if (line_type > 0) {
        // Without a hook the count is 0 and d.dash keeps its old contents.
        d.dash_count = device_data_hooks().dash_lengths ? device_data_hooks().dash_lengths(line_type, d.dash) : 0;
        if (f == kFamilyDaro) {
            // Every second length is negated for DARO: 0.3, 0.1 becomes 0.3, -0.1. The array is
            // changed in place, which works because the hook is asked for the lengths again on
            // each call.
            for (int i = 0; i < d.dash_count; ++i)
                if (i % 2 == 1) d.dash[i] = -d.dash[i];
            DRIVER_CALL(f, set_line_type, 0, d.dash, d.dash_count);
            // The count argument does not always count entries: DARO gets 1001 after a pattern and
            // 1000 for line type 0, so its routine must tell these from real lengths.
            DRIVER_CALL(f, set_line_type, 0, d.dash, 1001);
        } else {
            DRIVER_CALL(f, set_line_type, 1, d.dash, d.dash_count);
        }
    } else if (line_type == 0 || f == kFamilyDuz) {
        // A negative line type reaches this point for DUZ only; DARO keeps its current line.
        if (f == kFamilyDaro)
            DRIVER_CALL(f, set_line_type, 0, d.dash, 1000);
        else
            DRIVER_CALL(f, set_line_type, 0, d.dash, d.dash_count);
    }
}

void dev_draw_to(const float point[2], int pen_down) {
    const int f = family();
    DeviceState &d = device_state();
    const float step = device_model().device_step;
    // A move shorter than one step on both axes is left out, and last_position stays at the last
    // point sent, so small moves add up. With a step of 0.00125, a move of 0.001 is dropped, but a
    // second one in the same direction makes 0.002 and is drawn.
    if ((f == kFamilyDuz || f == kFamilyDaro) && std::fabs(point[0] - d.last_position[0]) < step &&
        std::fabs(point[1] - d.last_position[1]) < step)
        return;
    dev_plot(point[0], point[1], pen_down ? 2 : 3);
    d.last_position[0] = point[0];
    d.last_position[1] = point[1];
}

namespace {

// The chord index of a DARO circle of radius r: how many of the angles
// exceed that of a 0.1 cm chord, at most 9.
int daro_chord_index(float r) {
    static const float angles[] = {45, 30, 22.5f, 15, 10, 5, 2, 1, 0.5f, 0.25f};
    // The angle in degrees of a 0.1 cm chord. For r = 1 it is about 5.73; the five angles from 45
    // to 10 exceed it, so the index is 5.
    const float limit = (0.1f / r) * 57.29578f;
    int index = 0;
    while (index < 10 && angles[index] > limit) ++index;
    // For large circles all ten angles exceed the limit and the count reaches 10, one past the
    // last entry, hence the cap at 9.
    return index > 9 ? 9 : index;
}

}  // namespace

void dev_circle(float x, float y, float r) {
    const int f = family();
    DeviceState &d = device_state();
    // A circle smaller than one step would not show. Leaving here also keeps a radius of 0 out of
    // the division in daro_chord_index.
    if (r < device_model().device_step) return;
    const float chord = float(plot_settings().chord);
    switch (f) {
    case kFamilyDuz: DRIVER_CALL(f, circle, x, y, r, 0.0f); break;
    case kFamilyHpgl:
        // HP-GL draws a circle around the current pen position, so the pen is first moved to the
        // centre without drawing.
        dev_plot(x, y, 3);
        DRIVER_CALL(f, circle, x, y, r, chord);
        break;
    case kFamilyHpgl2: DRIVER_CALL(f, circle, x, y, r, chord); break;
    case kFamilyDaro:
        DRIVER_CALL(f, set_curve_mode, daro_chord_index(r), d.daro_curve_state);
        DRIVER_CALL(f, circle, x, y, r, 0.0f);
        break;
    default: return;
    }
    if (f == kFamilyDuz || f == kFamilyDaro) {
        // The record is set to the rightmost point, where angle 0 lies: centre (5, 5) with radius
        // 2 gives (7, 5). A following dev_draw_to is compared with that point.
        d.last_position[0] = x + r;
        d.last_position[1] = y;
    }
}

void dev_arc(const float start[2], const float centre[2], float radius, float sweep, const float end[2], float angle1,
             float angle2) {
    const int f = family();
    DeviceState &d = device_state();
    if (radius < device_model().device_step) return;
    const float chord = float(plot_settings().chord);
    switch (f) {
    case kFamilyDuz: DRIVER_CALL(f, arc, centre[0], centre[1], radius, angle1, angle2, 0.0f); break;
    case kFamilyHpgl:
        // The pen-up move to the start must come before pen_state, or a line would be drawn to the
        // start of the arc. start and sweep serve HP-GL alone, while the other families work from
        // angle1 and angle2.
        dev_plot(start[0], start[1], 3);
        DRIVER_CALL(f, pen_state, 1);
        // HP-GL draws the arc from the pen position by its sweep.
        DRIVER_CALL(f, arc, centre[0], centre[1], radius, sweep, 0.0f, chord);
        break;
    case kFamilyHpgl2: DRIVER_CALL(f, arc, centre[0], centre[1], radius, angle1, angle2, chord); break;
    case kFamilyDaro:
        DRIVER_CALL(f, set_curve_mode, daro_chord_index(radius), d.daro_curve_state);
        DRIVER_CALL(f, arc, centre[0], centre[1], radius, angle1, angle2, 0.0f);
        break;
    default: return;
    }
    if (f == kFamilyDuz || f == kFamilyDaro) {
        d.last_position[0] = end[0];
        d.last_position[1] = end[1];
    }
}

// angle comes in as degrees and is turned into radians in the caller's variable once the text is
// drawn, so 90 comes back as about 1.5708. A caller that uses the variable again must set it anew.
void dev_text(const float position[2], float height, float width, float *angle, char *text, int count) {
    const int f = family();
    DeviceState &d = device_state();
    if (f == kFamilyDuz) {
        const float ratio = width / height;
        if (ratio != d.last_text_ratio) {
            DRIVER_CALL(f, set_text_shape, ratio, 0.0f);
            d.last_text_ratio = ratio;
        }
        DRIVER_CALL(f, text, position[0], position[1], height, width, text, *angle, count);
    } else if (f == kFamilyHpgl || f == kFamilyHpgl2) {
        // Control characters are blanked in the caller's own buffer, whereas the DARO branch works
        // on a copy.
        for (int i = 0; i < count; ++i)
            if (static_cast<unsigned char>(text[i]) < 32) text[i] = ' ';
        DRIVER_CALL(f, text, position[0], position[1], height, width, text, *angle, count);
    } else if (f == kFamilyDaro) {
        const float minimum = device_model().daro_min_text;
        // A text that is too small returns before the conversion, so angle is still in degrees and
        // last_position is unchanged.
        if (height < minimum || width < minimum) return;
        const float ratio = width / height;
        // DARO takes the height as part of the text shape, so a new height at the same ratio is
        // sent too; for DUZ the ratio alone decides.
        if (ratio != d.last_text_ratio || height != d.last_text_height) {
            DRIVER_CALL(f, set_text_shape, ratio, height);
            d.last_text_ratio = ratio;
            d.last_text_height = height;
        }
        std::string copy(text, size_t(count > 0 ? count : 0));
        for (char &c : copy)
            if (static_cast<unsigned char>(c) < 32) c = ' ';
        DRIVER_CALL(f, text, position[0], position[1], height, width, copy.c_str(), *angle, count);
    } else {
        return;
    }
    *angle = *angle * kPlotPiFloat / 180.0f;
    // The end of the text is reckoned from fixed character widths: 10 characters of width 0.5 at
    // angle 0 move x by 5.
    d.last_position[0] = position[0] + float(count) * width * std::cos(*angle);
    d.last_position[1] = position[1] + float(count) * width * std::sin(*angle);
}

void dev_select_font(int font) {
    const int f = family();
    DeviceState &d = device_state();
    if (f == kFamilyDuz) {
        if (font != d.current_font) {
            DRIVER_CALL(f, select_font, float(font));
            d.current_font = font;
        }
    } else if (f == kFamilyDaro) {
        // DARO has a remembered font of its own, apart from current_font.
        if (float(font) != d.current_daro_font) {
            DRIVER_CALL(f, select_font, float(font));
            d.current_daro_font = float(font);
        }
    } else if (f == kFamilyHpgl || f == kFamilyHpgl2) {
        if (font == d.current_font) return;
        if (font == 0) {
            // SS returns to the standard character set, so font 0 needs no set to be named first.
            dev_send_instruction(2, "SS", nullptr, nullptr, 0, 1);
        } else if (f == kFamilyHpgl) {
            if (font == 5 || (font >= 10 && font <= 29)) font = 0;
            // CA names the alternate set and SA then switches to it, so their order matters.
            dev_send_instruction(2, "CA", &font, nullptr, 1, 1);
            dev_send_instruction(2, "SA", nullptr, nullptr, 0, 1);
        } else {
            const int values[2] = {1, font};
            // HP-GL/2 describes the alternate font with AD as pairs of attribute and value, here
            // attribute 1, before SA selects it.
            dev_send_instruction(2, "AD", values, nullptr, 2, 1);
            dev_send_instruction(2, "SA", nullptr, nullptr, 0, 1);
        }
        d.current_font = font;
    }
}

void dev_fill_polygon(int count, const float *vertices, int pen, int tile) {
    const int f = family();
    if (count < 1) return;
    float red = -1, green = -1, blue = -1;
    dev_get_colour(tile, &red, &green, &blue);
    if (f == kFamilyDaro) {
        // DARO takes colour parts from 0 to 1, so 50 is sent as 0.5. Without known values the tile
        // number is used as it stands.
        if (red >= 0) DRIVER_CALL(f, define_colour, red * 0.01f, green * 0.01f, blue * 0.01f, tile, get_colour_pattern());
        dev_plot(vertices[0], vertices[1], 3);
        // The points up to the call with pattern 0 form the filled area, so the vertices must be
        // sent between the two calls.
        DRIVER_CALL(f, select_fill_pattern, tile);
        for (int i = 1; i < count; ++i) dev_plot(vertices[2 * i], vertices[2 * i + 1], 3);
        DRIVER_CALL(f, select_fill_pattern, 0);
        return;
    }
    if (f < 1 || f > 4) return;
    // This makes the tile the current pen, so the next request for another pen is seen as a change
    // and selects it again.
    dev_set_pen_attributes(tile, 0);
    if (red < 0)
        DRIVER_CALL(f, pen_colour_index, tile, tile);
    else
        DRIVER_CALL(f, pen_colour, tile, int(red * 2.55f), int(green * 2.55f), int(blue * 2.55f));
    const DriverRoutines &routines = driver_routines(f);
    // A driver may take over the whole fill by returning true; otherwise the polygon is built step
    // by step below.
    if (routines.fill_large_polygon && routines.fill_large_polygon(count, vertices, pen)) return;
    dev_plot(vertices[0], vertices[1], 3);
    const int zero = 0, one = 1, two = 2;
    // PM 0 opens the polygon buffer at the current pen position, so the move to the first vertex
    // has to come before it.
    dev_send_instruction(2, "PM", &zero, nullptr, 1, 1);
    for (int i = 1; i < count; ++i) dev_plot(vertices[2 * i], vertices[2 * i + 1], 3);
    dev_plot(vertices[0], vertices[1], 3);
    // PM 1 closes the outline and PM 2 leaves polygon mode. FP at the end fills what the buffer
    // holds, so it must follow both.
    dev_send_instruction(2, "PM", &one, nullptr, 1, 1);
    dev_send_instruction(2, "PM", &two, nullptr, 1, 1);
    DRIVER_CALL(f, fill, 2, vertices[0], vertices[1], 10, pen);
    dev_send_instruction(2, "FP", nullptr, nullptr, 0, 1);
}

void dev_tile_polygon(int, const float *, int) {}

void dev_pen_home(int flag) {
    const int f = family();
    DeviceState &d = device_state();
    // DUZ has no action for either flag, and DARO acts on a nonzero flag only.
    if (f == kFamilyDuz) return;
    if (flag != 0) {
        if (f == kFamilyDaro)
            DRIVER_CALL(f, flush);
        else
            dev_plot(0, 0, -3);
    } else if (f == kFamilyHpgl || f == kFamilyHpgl2) {
        // With flag 0 the pen is lifted at the last recorded position instead of being sent to the
        // origin.
        dev_plot(d.last_position[0], d.last_position[1], 3);
    }
}

int get_colour_pattern() { return device_model().colour_pattern; }

void hpb_send(int count, const char *characters) {
    // A count of 0 or less writes nothing.
    if (count > 0) plot_device_write(characters, count);
}
