// The program's start-up configuration (keys of the settings source read
// once by section and key) and the display start-up: the dialogue-line
// count, the title, the display opened and its device answer kept as the
// display settings (device_settings.h).
#pragma once

#include <string>

struct StartupConfiguration {
    std::string fault_file;       // debug / FaultFile
    std::string default_printer;  // dummy / DefaultPrinter
    std::string plot_type;        // dummy / PlotType (its first letter, upper-cased, names the plot type)
    std::string master_menu;      // config / MasterMenu, else the menu file of the installation
    std::string title;            // config / Title: the program window's title
    int read = 0;                 // the start-up status flag: the configuration has been read
};

StartupConfiguration &startup_configuration();

// The master menu of the installation, relative to its share/velko folder
// (or to the user's settings folder, whose copy takes its place).
constexpr const char *kMasterMenuFile = "helps/velko9/menu.dat";

// The program's name as it names itself in titles.
constexpr const char *kProgramIdentification = "velko-occ";

// The title line: the Title (when set) and the program's identification,
// then, when the window layer gives one, " | " and the operating system's
// version text.
std::string startup_title_text(const std::string &title);

extern "C" {
// Reads the keys of StartupConfiguration in the order of its fields, marks
// it read, and in the windowed program writes the title line to the
// message area (the text-only mode's output stays the session's own).
// Returns 0.
int GUI_read_startup_configuration(void);
// The display start-up: DialogueLines of section graphic (default 8) and
// the Title are read, the display is opened on the current graphics window
// with the title line and the line count; a non-zero status of the open is
// handed back at once. Otherwise the device answer is copied into
// device_settings(), and drawing is off while the device has no graphics.
void GUI_display_startup(int *status);
}
