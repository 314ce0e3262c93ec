// List clicks.
#include "shell/core/controls/list_events.h"

#include <algorithm>
#include <cstdlib>

#include "kernel/state/settings.h"
#include "shell/core/controls/control_events.h"
#include "shell/core/gui_event.h"
#include "shell/core/window_macros.h"

std::vector<int> list_rows_written(bool shift, int anchor, int caret, std::vector<int> selected) {
    if (shift && anchor >= 0 && caret >= 0) {
        std::vector<int> rows;
        for (int r = std::min(anchor, caret); r <= std::max(anchor, caret); ++r) rows.push_back(r);
        return rows;
    }
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    return selected;
}

std::string list_file_text(const std::vector<std::string> &texts) {
    std::string text;
    for (const std::string &t : texts) text += t + "\n";
    return text;
}

std::string list_row_text(const std::vector<std::string> &cells, char separator) {
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) text.push_back(separator);
        text += cells[i];
    }
    return text;
}

bool list_header_sorts(const std::string &setting) { return setting.empty() || (setting[0] != 'N' && setting[0] != 'n'); }

int shell_list_select_event(int control, int row, const std::string &text, int panel) {
    GuiEvent e;
    e.bn = control;
    e.rn = row;
    e.mn = panel;
    e.wt = kWtList;
    e.st = text;
    shell_post_gui_event(e);
    return shell_store_answer_text(text);
}

int shell_list_bar_close(int number) {
    char *value = vel_getenv("LIST_CLOSE_ACTION");
    if (!value) return 0;
    std::free(value);
    shell_close_button_event(number);
    shell_run_window_macro(WindowMacro::kListClose, number);
    return 1;
}
