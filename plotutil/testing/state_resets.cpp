// The settings of the "Plot>" loop and the drivers' state as the program
// starts, and the drivers' test ends.
#include <utility>

#include "plotutil/device/device_ops.h"
#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/drivers/daro/daro_sheets_state.h"
#include "plotutil/drivers/duz/duz_channel.h"
#include "plotutil/drivers/duz/duz_driver.h"
#include "plotutil/drivers/hpgl/hpgl_channel.h"
#include "plotutil/drivers/hpgl/hpgl_driver.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"
#include "plotutil/drivers/hpgl2/rtl_writer_state.h"
#include "plotutil/plot_settings.h"
#include "plotutil/plotfile/plot_transform.h"
#include "plotutil/settings/pen_loading.h"
#include "plotutil/settings/pen_switches.h"
#include "plotutil/settings/plot_geometry.h"
#include "plotutil/testing/plot_testing.h"

// Resets shared state mostly by assigning a default-constructed value through the reference its
// accessor returns, so a test starts as a new program would. The set functions swap a driver's
// test end instead and hand back the previous one.
void plot_settings_reset() { plot_settings() = PlotSettings(); }
void plot_transform_reset() { plot_transform() = PlotTransform(); }
void turret_load_reset() { turret_load() = TurretLoad(); }
void pen_switches_reset() { pen_switches() = PenSwitches(); }
void plot_geometry_reset() { plot_geometry() = PlotGeometry(); }

void driver_routines_reset() {
    // Families are numbered from 1; a fifth family would need this bound raised.
    for (int family = 1; family <= 4; ++family) driver_routines(family) = DriverRoutines();
    driver_missing_forget();
}

void hpb_state_reset() { hpb_state() = HpbDriverState(); }

// Only the two sums go to zero; info and matrix keep their values, so the two probes below still
// answer for the last image.
void rtl_accumulators_reset() { rtl_writer_state().reduce_sum = rtl_writer_state().enlarge_sum = 0; }
const RtlImageInfo &rtl_image_info() { return rtl_writer_state().info; }
// The 16 by 16 pattern repeats over the image: row 17, column 35 reads matrix[1][3]. r and c must
// not be negative, as % would keep the sign.
int rtl_image_threshold(int r, int c) { return rtl_writer_state().matrix[r % 16][c % 16]; }

void duz_state_reset() { duz_state() = DuzState(); }
// Passing the returned writer back in restores the earlier one when a test ends.
DuzWriter duz_set_writer(DuzWriter writer) { return std::exchange(duz_writer(), writer); }

void hpgl_state_reset() { hpgl_state() = HpglState(); }
HpglWriter hpgl_set_writer(HpglWriter writer) { return std::exchange(hpgl_channel().write, writer); }
HpglReader hpgl_set_reader(HpglReader reader) { return std::exchange(hpgl_channel().read, reader); }

void daro_stream_reset() { daro_stream() = DaroStreamState(); }
void daro_attributes_reset() { daro_attributes() = DaroAttributes(); }
void daro_colour_state_reset() { daro_colour_state() = DaroColourState(); }

void daro_sheets_reset() {
    DaroSheetsState &s = daro_sheets_state();
    // Saved across the assignment, which would otherwise replace the mover set by
    // daro_sheet_set_mover with the default.
    const DaroPenRequest mover = s.mover;
    s = DaroSheetsState();
    s.mover = mover;
}

int daro_roll_mode() { return daro_sheets_state().memory.roll_mode; }
DaroPenRequest daro_sheet_set_mover(DaroPenRequest mover) { return std::exchange(daro_sheets_state().mover, mover); }
