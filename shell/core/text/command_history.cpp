// The command window's history.
#include "shell/core/text/command_history.h"

#include <algorithm>
#include <cctype>

#include "cmdlang/input/echo_step.h"
#include "kernel/state/settings.h"

// A row for display only; it is never stored in the entries, so empty() still tells an empty
// history.
const char *const kNoCommandsRow = "No commands to select";

namespace {

// A switch that is on when its value, upper-cased, is "YES".
bool yes_setting(const char *name) {
    std::string v = setting_text_or(name, "", kSettingValueMax);
    for (char &c : v) c = char(std::toupper(static_cast<unsigned char>(c)));
    return v == "YES";
}

std::string trimmed(const std::string &text) {
    const char *blank = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blank);
    if (first == std::string::npos) return std::string();
    // For "  ls " first is 2 and the last non-blank is at 3, giving a length of 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

}  // namespace

void CommandHistory::ReadDuplicatesSetting() { duplicates_ = yes_setting("HISTORY_DUPLICATES"); }

void CommandHistory::ReadOrderSetting() { ascending_ = yes_setting("HISTORY_ASCENDING"); }

void CommandHistory::AddCommand(const std::string &text) {
    const std::string line = trimmed(text);
    if (!line.empty()) {
        if (!entries_.empty()) {
            if (duplicates_) {
                // The newest entry sits at the back in ascending order and at the front otherwise.
                // Only it is compared, so a, b, a are all kept while a second a straight after the
                // first is refused.
                const std::string &newest = ascending_ ? entries_.back() : entries_.front();
                if (newest == line) return;  // a refused repeat leaves no sample
            } else {
                auto same = std::find(entries_.begin(), entries_.end(), line);
                // The older copy goes and the line is added again below as the newest: a, b, then
                // a leaves b, a by age.
                if (same != entries_.end()) entries_.erase(same);
            }
            // Room is made before the insertion: with 300 entries the oldest is dropped, leaving
            // 299, and the new line brings the count back to 300.
            if (int(entries_.size()) > kHistoryMax - 1) {
                if (ascending_) entries_.erase(entries_.begin());
                else entries_.pop_back();
            }
        }
        if (ascending_) entries_.push_back(line);
        else entries_.insert(entries_.begin(), line);
    }
    // trace_set_ is kept apart from trace_ so that set_trace(nullptr) silences the samples instead
    // of falling back to the kernel's trace. A blank line also comes through here, with an empty
    // label.
    if (trace_set_) {
        if (trace_) trace_(line.c_str());
    } else {
        cmd_trace_line(line.c_str());
    }
}

std::vector<std::string> CommandHistory::rows() const {
    if (entries_.empty()) return {kNoCommandsRow};
    return std::vector<std::string>(entries_.rbegin(), entries_.rend());
}

HistoryPlacement CommandHistory::placement_for(int x, int y) const {
    // Both coordinates at 0 stand for no remembered place; one that differs from 0 is enough to
    // use it.
    if (placement_.x != 0 || placement_.y != 0) return placement_;
    const int width = 200, height = 150;
    // An anchor at (500, 400) gives x 300, y 250, width 200 and height 150.
    return {x - width, y - height, width, height};
}

std::string CommandHistory::title() {
    const std::string t = setting_text_or("HISTORY_TITLE", "", kSettingValueMax);
    return t.empty() ? std::string("History") : t;
}

CommandHistory &command_history() {
    static CommandHistory history;
    return history;
}
