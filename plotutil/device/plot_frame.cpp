// The operations that frame a plot: the driver banner's defaults, plot
// start and end with the control sequences, page and feed moves, copies,
// the close of the output and the release of the device.
#include <cstring>

#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/device/plot_output.h"
#include "plotutil/plot_messages.h"
#include "plotutil/startup/console_messages.h"
#include "plotutil/plot_settings.h"

namespace {

// Starts, ends and closes plots, choosing the steps by driver family and by whether output mode is
// 1 (online). driver_banner_reset sets the defaults; dev_begin_plot_page writes the preamble,
// initialises the device where needed and picks up the saved page; dev_end_plot ends the drawing
// and writes the postamble. Page and feed moves that cannot be made at once are only marked as
// pending in DeviceState, and the next plot start takes them up. device_needs_init links the
// calls: changing the mode or closing sets it, and an initialising plot start clears it.
int family() { return plot_settings().driver_family; }
bool hp_family() { return family() == kFamilyHpgl || family() == kFamilyHpgl2; }
bool online() { return plot_settings().output_mode == 1; }

void write_sequence(const ControlSequence &s) {
    if (s.count > 0) plot_device_write(s.bytes, s.count);
}

void instruction(const char *mnemonic, const int *values, int count) {
    dev_send_instruction(2, mnemonic, values, nullptr, count, 1);
}

// DARO and HP-GL repeat a plot for its further copies.
void repeat_copies() {
    // The count includes the copy already drawn. With copies at 3, DARO gets select_media(2) and
    // the stored count drops to 2, while HP-GL is sent RP 2 and keeps 3. HP-GL/2 has no branch
    // because dev_set_copies hands its driver the count directly.
    DeviceState &d = device_state();
    if (family() == kFamilyDaro && d.copies > 1) {
        d.copies -= 1;
        DriverRoutines &r = driver_routines(kFamilyDaro);
        if (r.select_media) r.select_media(d.copies);
        else plot_print(" (E) The DARO driver has no select_media routine yet \n");
    } else if (family() == kFamilyHpgl && d.copies > 1) {
        const int again = d.copies - 1;
        instruction("RP", &again, 1);
    }
}

}  // namespace

void driver_banner_reset(int f, int *status) {
    DeviceModel &m = device_model();
    DeviceState &d = device_state();
    PlotSettings &ps = plot_settings();
    ps.deferred = false;
    // A count of 0 is enough to drop a sequence, since write_sequence looks at the count before
    // the bytes.
    m.initialise.count = m.eob.count = m.syn.count = m.trailer.count = 0;
    m.hp_paper_width = 0;
    m.preamble.count = m.postamble.count = 0;
    m.hp_reset = 0;
    m.daro_handshake = m.hp_handshake = 0;
    m.hp_units_per_cm = 0;
    d.current_pen = 0;
    d.turret_offset = 0;
    m.daro_min_text = 0;
    m.daro_pen_width = 0;
    m.daro_checksum = 1;
    *status = 0;
    d.elastic_capable = 1;
    switch (f) {
    case kFamilyDuz: m.eol.count = 0; break;
    case kFamilyDaro:
        m.colour_pattern = 4;
        m.pixel_size[0] = m.pixel_size[1] = 0.02f;
        break;
    case kFamilyHpgl:
    case kFamilyHpgl2:
        // The HP families start with a lone carriage return as end of line, the rest of the 32
        // bytes blank; DUZ starts with none. An EOLSEQUENCE item can replace either.
        std::memset(m.eol.bytes, ' ', 32);
        m.eol.bytes[0] = '\r';
        m.eol.count = 1;
        break;
    default: break;
    }
}

void dev_set_output_mode(int mode) {
    plot_settings().output_mode = mode;
    device_state().output_mode = mode;
    // Makes the next plot start initialise the device even when plots are deferred.
    plot_settings().device_needs_init = true;
}

void hp_device_origin(float paper_x, float paper_y, const float margins[4], float origin[2]) {
    const DeviceModel &m = device_model();
    const int n = m.model_number;
    const float u = m.hp_units_per_cm;
    // Minus half the paper length left between the margins, in plotter units: 60 cm with margins
    // of 1 and 1 at 400 units per cm gives -(58) / 2 * 400 = -11600. The first group of models
    // below takes 0 for both axes, the second uses this for y only, and the others treat x the
    // same way.
    const float y = -(paper_y - margins[1] - margins[3]) / 2 * u;
    if (n == 7220 || n == 7225 || n == 7470 || n == 7475 || n == 9872) {
        origin[0] = origin[1] = 0;
    } else if (n == 7240 || n == 7245) {
        origin[0] = 0;
        origin[1] = y;
    } else {
        origin[0] = -(paper_x - margins[0] - margins[2]) / 2 * u;
        origin[1] = y;
    }
}

void dev_begin_plot_page(float paper_x, float paper_y) {
    DeviceState &d = device_state();
    DeviceModel &m = device_model();
    PlotSettings &ps = plot_settings();
    driver_missing_forget();
    d.current_pen = 1;
    d.last_text_ratio = d.last_text_height = 0;
    d.current_font = -1;
    write_sequence(m.preamble);
    float margins[4];
    dev_query_margins(margins);
    if (!online()) {
        // Off line, the plot starts from the saved page if a page or feed is pending, else from 0,
        // 0. On line, the last position is left as it is.
        const bool pending = d.page_pending || d.feed_pending;
        d.last_position[0] = pending ? d.saved_page[0] : 0;
        d.last_position[1] = pending ? d.saved_page[1] : 0;
    }
    // Initialising is skipped only for a deferred plot on a device that is already initialised; a
    // plot that is not deferred does it each time.
    const bool initialise = !(ps.deferred && !ps.device_needs_init);
    const int f = family();
    if (f == kFamilyDuz || f == kFamilyDaro) {
        if (initialise) {
            dev_begin_plot(0, 0, 1);
            d.turret_offset = 0;
            ps.device_needs_init = false;
        }
        if (f == kFamilyDaro) {
            DriverRoutines &r = driver_routines(f);
            if (r.select_font) r.select_font(2.0f);
            else plot_print(" (E) The DARO driver has no select_font routine yet \n");
            d.current_daro_font = 2.0f;
            if (r.set_curve_mode) r.set_curve_mode(9, 4);
        }
    } else if (hp_family()) {
        // An origin from the ORIGIN keyword is kept for HP-GL only; for HP-GL/2 it is computed
        // again at each plot start. This has to come before hpgl_initialise, which is passed the
        // origin.
        if (!m.hp_origin_given || f == kFamilyHpgl2) hp_device_origin(paper_x, paper_y, margins, m.hp_origin);
        if (initialise) {
            DriverRoutines &r = driver_routines(f);
            if (f == kFamilyHpgl) {
                if (r.hpgl_initialise)
                    r.hpgl_initialise(m.hp_handshake, 0, m.hp_units_per_cm, ' ', m.hp_origin[0], m.hp_origin[1]);
                else
                    plot_print(" (E) The HP-GL driver has no hpgl_initialise routine yet \n");
            } else {
                if (r.hpb_init)
                    r.hpb_init();
                else
                    plot_print(" (E) The HP-GL/2 driver has no hpb_init routine yet \n");
                hpb_pen_widths();
            }
            ps.device_needs_init = false;
        }
        if (f == kFamilyHpgl2) hpb_line_attributes(ps.rounding);
        d.turret_offset = 0;
    }
    if (d.current_pen >= 1 && !m.long_axis) dev_select_pen(d.current_pen + d.turret_offset);
    // -999 marks a page position that was never saved or has been forgotten. The pending flags may
    // only be cleared after the start position above has been chosen from them.
    if (d.saved_page[0] != -999 && d.saved_page[1] != -999) dev_plot(d.saved_page[0], d.saved_page[1], -3);
    d.page_pending = d.feed_pending = false;
}

void dev_end_plot() {
    DeviceState &d = device_state();
    const bool deferred = plot_settings().deferred;
    d.current_pen = 1;
    const int f = family();
    if (f == kFamilyDuz) {
        dev_select_pen(1);
        // A deferred plot ends with code -3 in place of 999, and in the DARO and HP branches it
        // also skips the repeat for further copies.
        dev_plot(0, 0, deferred ? -3 : 999);
    } else if (f == kFamilyDaro) {
        if (!deferred) {
            dev_plot(0, 0, 999);
            repeat_copies();
        } else {
            dev_plot(0, 0, -3);
        }
        dev_select_pen(1 + d.turret_offset);
        dev_plot(0, 0, 3);
        DriverRoutines &r = driver_routines(f);
        // The DARO buffer is flushed before the postamble is written below, so that the postamble
        // follows the drawing.
        if (r.flush) r.flush();
        else plot_print(" (E) The DARO driver has no flush routine yet \n");
    } else if (hp_family()) {
        if (!deferred) {
            dev_plot(0, 0, 999);
            repeat_copies();
        } else {
            dev_plot(0, 0, -3);
        }
    }
    write_sequence(device_model().postamble);
    d.last_position[0] = d.last_position[1] = 0;
}

void dev_new_page(float x, float y) {
    DeviceState &d = device_state();
    if (online() && !plot_settings().deferred) {
        plot_print("paging...\n");
        dev_plot(x, y, -3);
    } else {
        d.page_pending = true;
    }
    // Saved whether or not the move was made, so later plot starts go to this position until
    // dev_forget_position clears it.
    d.saved_page[0] = x;
    d.saved_page[1] = y;
    d.last_position[0] = d.last_position[1] = 0;
}

void dev_feed() {
    DeviceState &d = device_state();
    if (!hp_family()) return;
    if (online() && !plot_settings().deferred) {
        msg_text("feed...");
        instruction("PG", nullptr, 0);
        // The last position is still needed for this move, so it is set to 0 only afterwards.
        dev_plot(d.last_position[0], d.last_position[1], -3);
    } else {
        d.feed_pending = true;
    }
    d.last_position[0] = d.last_position[1] = 0;
}

void dev_set_copies(int copies) {
    // The count is stored for all families, as DARO and HP-GL use it only when repeat_copies runs
    // at the end of a plot.
    device_state().copies = copies;
    if (family() != kFamilyHpgl2) return;
    DriverRoutines &r = driver_routines(kFamilyHpgl2);
    if (r.set_copies) r.set_copies(copies);
    else plot_print(" (E) The HP-GL/2 driver has no set_copies routine yet \n");
}

void dev_forget_position() {
    DeviceState &d = device_state();
    d.last_position[0] = d.last_position[1] = -999;
    d.saved_page[0] = d.saved_page[1] = -999;
}

void dev_close(int forget) {
    PlotSettings &ps = plot_settings();
    // With neither a device on line nor an open output stream there is nothing to end, but the
    // next plot start still has to initialise.
    if (online() || plot_output_stream() > 0) {
        dev_plot(0, 0, 999);
        repeat_copies();
        // Closed last, because the closing plot call and the repeat for copies still write to the
        // stream.
        if (!online()) plot_output_close();
    }
    ps.device_needs_init = true;
    if (forget) {
        dev_forget_position();
        ps.output_file_name.clear();  // a closed file is not written over by the next plot
    }
}

void dev_finish() {
    DeviceState &d = device_state();
    const DeviceModel &m = device_model();
    const int f = family();
    if (f == kFamilyDuz) {
        write_sequence(m.postamble);
    } else if (f == kFamilyDaro) {
        // Off line DARO writes nothing here, not even the postamble. DUZ above writes its
        // postamble in either mode, and the HP families only on line.
        if (!online()) return;
        d.current_pen = 1;
        dev_select_pen(1 + d.turret_offset);
        dev_plot(0, 0, 999);
        write_sequence(m.postamble);
    } else if (hp_family()) {
        if (online()) {
            dev_plot(0, 0, 999);
            if (f == kFamilyHpgl) instruction("PG", nullptr, 0);
            write_sequence(m.postamble);
        } else if (plot_settings().output_mode == 2 && plot_output_stream() > 0) {
            dev_plot(0, 0, 999);
        }
    }
}

void hpb_pen_widths() {
    const int wu = 0;
    // WU chooses the unit of the pen widths, so it has to precede the PW instructions; 0 means the
    // widths are metric.
    instruction("WU", &wu, 1);
    for (int pen = 1; pen <= kPenCount; ++pen) {
        const float width = device_model().pen_width[pen];
        dev_send_instruction(6, "PW", &pen, &width, 1, 1);
    }
    if (plot_settings().rounding) {
        const int la[] = {1, 4, 2, 4, 3, 5};
        instruction("LA", la, 6);
    }
}

void hpb_line_attributes(int round) {
    // The values go in pairs: line ends (1), joins (2) and mitre limit (3). Rounding gives LA
    // 1,4,2,4,3,5 for round ends and joins; without it, LA 1,1,2,1,3,5 gives butt ends and mitred
    // joins.
    const int a = round ? 4 : 1;
    const int la[] = {1, a, 2, a, 3, 5};
    instruction("LA", la, 6);
}
