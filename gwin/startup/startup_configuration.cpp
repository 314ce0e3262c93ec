// The start-up configuration and the display start-up.
#include "gwin/startup/startup_configuration.h"

#include <cstdlib>

#include "graphics/display_state.h"
#include "graphics/graphics_startup.h"
#include "gwin/startup/device_settings.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "kernel/state/startup.h"
#include "platform/shipped_files.h"

namespace {

// A key of the settings source, empty when it is not set.
std::string config_text(const char *section, const char *key) {
    char value[kSettingValueMax + 1] = {};
    int length = 0;
    config_get_value(section, key, 0, value, &length, 0);
    // The text is cut by the reported length, not by a search for its end; a length of zero or
    // less gives the empty string the callers take as "not set".
    return std::string(value, size_t(length > 0 ? length : 0));
}

}  // namespace

StartupConfiguration &startup_configuration() {
    static StartupConfiguration c;
    return c;
}

std::string startup_title_text(const std::string &title) {
    // With the title "Plant" and the version text "X 1" the result is "Plant velko-occ | X 1";
    // without either it is the identification alone.
    std::string text = title.empty() ? kProgramIdentification : title + " " + kProgramIdentification;
    char os[132] = "";
    int length = 0;
    get_os_version_text(os, &length);
    if (length > 0) text += std::string(" | ") + os;
    return text;
}

extern "C" {

int GUI_read_startup_configuration(void) {
    StartupConfiguration c;
    c.master_menu = config_text("config", "MasterMenu");
    if (c.master_menu.empty()) c.master_menu = velko::user_or_shipped_file(kMasterMenuFile);
    // The last choice is composed without looking for the file, so master_menu is never empty but
    // does not prove that a menu is there.
    if (c.master_menu.empty()) c.master_menu = velko::shipped_folder() + "/" + kMasterMenuFile;
    c.fault_file = config_text("debug", "FaultFile");
    c.default_printer = config_text("dummy", "DefaultPrinter");
    c.plot_type = config_text("dummy", "PlotType");
    c.title = config_text("config", "Title");
    c.read = 1;
    // Stored before the title is written and replacing the whole record, so a second read leaves
    // nothing of the first.
    startup_configuration() = c;
    if (!is_alpha_mode()) vel_printf("%s\n", startup_title_text(c.title).c_str());
    return 0;
}

void GUI_display_startup(int *status) {
    char value[kSettingValueMax + 1] = {};
    int length = 0;
    // The 8 is used only when the call answers zero or less; a value that is set goes through
    // atoi, so "12" gives 12 lines.
    const int lines = config_get_value("graphic", "DialogueLines", 0, value, &length, 0) > 0 ? std::atoi(value) : 8;
    // The title is read from the settings again, so this start-up does not depend on
    // GUI_read_startup_configuration having run.
    const std::string title = startup_title_text(config_text("config", "Title"));
    const int title_length = int(title.size());
    int record[kDeviceDescriptionSize] = {};
    *status = 0;
    graphics_startup(title.c_str(), &title_length, &lines, record, status);
    // A failed open returns before the copy, leaving device_settings() and the drawing switch as
    // they were.
    if (*status != 0) return;
    DeviceSettings &d = device_settings();
    copy_device_description(record, &d);
    // Without a device to draw on, drawing is off from the start.
    display_state().graphics_output_off = d.no_screen_drawing;
}

}  // extern "C"
