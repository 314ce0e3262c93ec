// Value-control rules.
#include "shell/core/controls/value_controls.h"

#include <algorithm>
#include <cctype>

int combo_enter_rn(const std::vector<std::string> &entries, const std::string &typed) {
    const auto it = std::find(entries.begin(), entries.end(), typed);
    // Duplicate entries answer with the first one's number.
    return it == entries.end() ? -1 : int(it - entries.begin()) + 1;
}

int combo_step(int selected, int count, bool up) {
    if (count <= 0) return -1;
    // A selection outside the list counts as none: with 3 entries, Up from 5 goes to 2, as it does
    // from -1 or 0.
    if (up) return selected <= 0 || selected >= count ? count - 1 : selected - 1;
    return selected < 0 || selected >= count - 1 ? 0 : selected + 1;
}

std::vector<std::string> multicolumn_cells(const std::string &text, int columns, char separator) {
    std::vector<std::string> cells;
    std::string rest = text;
    for (int j = 0; j < columns; ++j) {
        const size_t at = rest.find(separator);
        // rest is not shortened here, so it repeats in the remaining cells: "a;b" in three columns
        // gives a, b, b.
        if (at == std::string::npos) {
            cells.push_back(rest);
            continue;
        }
        cells.push_back(rest.substr(0, at));
        rest = rest.substr(at + 1);
    }
    return cells;
}

std::string multicolumn_text(const std::vector<std::string> &cells, char separator) {
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) text.push_back(separator);
        text += cells[i];
    }
    return text;
}

void SpinRule::set_range(int minimum, int maximum, int position) {
    // The base must be saved before the position changes. From position 5, set_range(10, 20, 12)
    // keeps base 5, and the next arrow up moves to 13 and gives the text "8".
    base_ = position_;
    // Bounds given the wrong way round are put in order, which std::clamp in set_position
    // requires.
    minimum_ = std::min(minimum, maximum);
    maximum_ = std::max(minimum, maximum);
    set_position(position);
}

void SpinRule::set_position(int position) { position_ = std::clamp(position, minimum_, maximum_); }

int SpinRule::arrow(bool up, std::string *text) {
    set_position(position_ + (up ? 1 : -1));
    *text = std::to_string(position_ - base_);
    // The direction is answered even at the end of the range, where the position and the text stay
    // the same.
    return up ? 1 : -1;
}

EditCaption parse_edit_caption(const std::string &caption) {
    EditCaption c;
    std::string text = caption;
    if (!text.empty() && text[0] == '?') {
        c.password = true;
        // This runs before the split at "@", so the hint loses its "?" too: "?Pin@Why?" gives text
        // "Pin" and cue "Why". Without a leading "?" nothing is removed.
        text.erase(std::remove(text.begin(), text.end(), '?'), text.end());
    }
    const size_t at = text.find('@');
    if (at != std::string::npos) {
        c.cue = text.substr(at + 1);
        text = text.substr(0, at);
    }
    c.text = text;
    return c;
}

std::string edit_event_text(const EditCaption &caption, const std::string &typed) {
    return caption.password ? std::string() : typed;
}

bool edit_border_enabled(const std::string &setting) {
    std::string upper = setting;
    for (char &ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return upper == "YES";
}

// Only a change is reported, and the compared value may come from set_by_statement, so a position
// echoed back after a statement set it is not posted.
bool SliderRule::moved_to(int p) {
    if (p == last_) return false;
    last_ = p;
    return true;
}
