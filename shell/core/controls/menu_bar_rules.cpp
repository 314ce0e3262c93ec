// The menu bar's rules.
#include "shell/core/controls/menu_bar_rules.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "shell/core/controls/control_events.h"
#include "kernel/state/settings.h"
#include "shell/core/kernel_port.h"
#include "shell/core/window_macros.h"

namespace {

char lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

char menu_title_mnemonic(const std::string &label) {
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&') continue;
        if (label[i + 1] == '&') {
            ++i;
            continue;
        }
        return lower(label[i + 1]);
    }
    return 0;
}

std::string menu_title_text(const std::string &label) {
    std::string text;
    for (size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&' && i + 1 < label.size()) ++i;
        else if (label[i] == '&') continue;
        text += label[i];
    }
    return text;
}

int menu_title_for_letter(const std::vector<std::string> &labels, const std::vector<bool> &enabled, char letter) {
    const char wanted = lower(letter);
    if (!wanted) return -1;
    for (size_t i = 0; i < labels.size(); ++i)
        if ((i >= enabled.size() || enabled[i]) && menu_title_mnemonic(labels[i]) == wanted) return int(i);
    return -1;
}

int menu_title_step(const std::vector<bool> &enabled, int from, int step) {
    const int count = int(enabled.size());
    if (count == 0) return -1;
    if (from < 0 || from >= count) from = step > 0 ? count - 1 : 0;
    for (int n = 1; n < count; ++n) {
        const int at = ((from + n * (step < 0 ? -1 : 1)) % count + count) % count;
        if (enabled[size_t(at)]) return at;
    }
    return from;
}

bool menu_bar_docking_enabled(const char *value) {
    if (!value) return true;
    std::string v(value);
    for (char &c : v) c = char(std::toupper(static_cast<unsigned char>(c)));
    return v != "NO";
}

bool menu_bar_shows_document_buttons(int window_mode, int reduced_mode) { return window_mode == 1 && reduced_mode == 0; }

int shell_menu_bar_close(int bar_number) {
    char *value = vel_getenv("BAR_CLOSE_ACTION");
    if (!value) return 0;
    std::free(value);
    shell_close_button_event(bar_number);
    shell_run_window_macro(WindowMacro::kMenuBarClose, bar_number);
    return 1;
}
