// Toolbar buttons, dock edges and the status bar's small rules.
#include "shell/core/bars/toolbar_rules.h"

#include "shell/core/controls/command_states.h"

#include <cstdio>
#include <cstdlib>

const char *const kPollingPrefix = "polling t=50;;";

namespace {
// The sign is dropped, so controls 5 and -5 share one entry.
int key(int control) { return control < 0 ? -control : control; }
}  // namespace

ToolbarButtons::ToolbarButtons() : disabled_(&disabled_commands()) {}

void ToolbarButtons::add(int control, int command_id, Kind kind, void (*release)(int id)) {
    // The old entry goes first, so that its id is released before the new entry overwrites it.
    remove(control, release);
    Entry e;
    e.kind = kind;
    if (kind == Kind::kSeparator) {
        // The separator's entry keeps command id 0, so a later remove does not release the same id
        // a second time.
        if (command_id > 0 && release) release(command_id);
    } else {
        e.command_id = command_id;
    }
    entries_[key(control)] = e;
}

void ToolbarButtons::set_text(int control, const std::string &text) {
    const auto e = entries_.find(key(control));
    if (e == entries_.end() || e->second.kind != Kind::kBarButton) return;
    e->second.text = text;
    e->second.has_text = true;
}

// Unknown numbers and separators have id 0 and are ignored, as is a mode other than 0 or 1.
void ToolbarButtons::set_mode(int control, int mode) {
    const int id = command_id(control);
    if (id <= 0) return;
    if (mode == 0) disabled_->disable(id, control);
    else if (mode == 1) disabled_->enable(id);
}

bool ToolbarButtons::disabled(int control) const {
    const int id = command_id(control);
    return id > 0 && disabled_->disabled(id);
}

// A button whose text was set to "" still counts as having one, so the caller must go by *runs and
// not by an empty result.
std::string ToolbarButtons::click(int control, bool polling, bool *runs) const {
    *runs = false;
    const auto e = entries_.find(key(control));
    if (e == entries_.end() || disabled(control) || e->second.kind != Kind::kBarButton || !e->second.has_text)
        return std::string();
    *runs = true;
    return polling ? kPollingPrefix + e->second.text : e->second.text;
}

bool ToolbarButtons::menu_closed(int control, const std::string *chosen, int panel, QueuedCommand *queued) const {
    if (control == 0 || !chosen) return false;
    const auto e = entries_.find(key(control));
    if (e == entries_.end() || disabled(control) || e->second.kind != Kind::kBarButton) return false;
    std::string text = *chosen;
    // An empty choice differs from a null one: the menu entry was chosen but has no command, so
    // the button's own text steps in. *queued is left untouched on each false return.
    if (text.empty()) {
        if (!e->second.has_text) return false;
        text = e->second.text;
    }
    queued->flag = 1;
    queued->panel = panel;
    queued->button = key(control);
    queued->text = text;
    return true;
}

void run_queued_command(QueuedCommand *queued, const std::function<void(int panel, int button)> &post,
                        const std::function<void(const std::string &text)> &run) {
    if (queued->flag != 1) return;
    // The callbacks get their values from this copy, because the original is already reset when
    // they run. The event is posted before the text runs.
    const QueuedCommand q = *queued;
    *queued = QueuedCommand();
    post(q.panel, q.button);
    run(q.text);
}

void ToolbarButtons::remove(int control, void (*release)(int id)) {
    const auto e = entries_.find(key(control));
    if (e == entries_.end()) return;
    // The id leaves the disabled table before it returns to the pool, so that its next holder does
    // not start out disabled. A null release is allowed.
    if (e->second.command_id > 0) {
        disabled_->drop(e->second.command_id);
        if (release) release(e->second.command_id);
    }
    entries_.erase(e);
}

void ToolbarButtons::remove_all(void (*release)(int id)) {
    while (!entries_.empty()) remove(entries_.rbegin()->first, release);
}

// 0 stands for an unknown number as well as for an entry without an id, so callers test for a
// value above 0.
int ToolbarButtons::command_id(int control) const {
    const auto e = entries_.find(key(control));
    return e == entries_.end() ? 0 : e->second.command_id;
}

int next_tab_entry(int count, int from, bool backwards, const std::function<bool(int)> &focusable) {
    if (from < 0 || from >= count) return -1;
    // The loop ends before it comes back to from, so a list whose only focusable entry is from
    // gives -1.
    for (int step = 1; step < count; ++step) {
        // The second modulo handles negative remainders: going backwards from 0 in a list of 4
        // gives -1 + 4 = 3.
        const int at = ((from + (backwards ? -step : step)) % count + count) % count;
        if (focusable(at)) return at;
    }
    return -1;
}

bool tab_list_kind(int kind) {
    switch (kind) {
    case 1:
    case 6:
    case 8:
    case 18:
    case 27:
    case 127:
    case 29:
    case 501: return true;
    default: return false;
    }
}

int toolbars_edge(const std::vector<DockedToolbar> &bars, int side) {
    if (side != kAlignTop && side != kAlignLeft && side != kAlignRight && side != kAlignBottom) return -1;
    int edge = -1;
    for (const DockedToolbar &b : bars) {
        if (b.floating || b.side != side) continue;
        int v = 0;
        switch (side) {
        case kAlignTop: v = b.bottom; break;
        case kAlignLeft: v = b.right; break;
        case kAlignRight: v = b.left; break;
        default: v = b.top; break;
        }
        // The edge is the one furthest into the window: top bars with bottoms 60 and 90 give 90,
        // right bars with lefts 1800 and 1750 give 1750.
        const bool larger = side == kAlignTop || side == kAlignLeft;
        if (edge == -1 || (larger ? v > edge : v < edge)) edge = v;
    }
    return edge;
}

uint32_t transparency_colour(const std::string &setting) {
    if (setting.empty()) return 0xFF00FF;
    // Digits missing from a short setting count as 0.
    const auto part = [&](size_t at) {
        const std::string digits = setting.size() > at ? setting.substr(at, 2) : std::string();
        return uint32_t(std::strtoul(digits.c_str(), nullptr, 16) & 0xFF);
    };
    // "#FF8000" has the parts FF, 80 and 00 and gives 0x0080FF, since red goes into the low byte.
    return part(1) | part(3) << 8 | part(5) << 16;
}

void split_icon_text(const std::string &value, std::string *icon, std::string *text) {
    // The search runs from the end, so "a#b.bmp#Open" splits into the icon "a#b.bmp" and the text
    // "Open".
    const size_t hash = value.rfind('#');
    if (hash == std::string::npos) {
        *icon = value;
        text->clear();
        return;
    }
    *icon = value.substr(0, hash);
    *text = value.substr(hash + 1);
}

// The listed kinds fix the direction whatever the size; for others the shape decides, and a square
// slider lies flat.
bool status_slider_vertical(int kind, int width, int height) {
    switch (kind) {
    case 110:
    case 310:
    case 510:
    case 710: return true;
    case 10:
    case 210:
    case 410:
    case 610: return false;
    default: return width < height;
    }
}

// Each number is padded to at least 10 characters with two decimals, so ordinary coordinates give
// 32 characters. Extremely large values are cut off at 99 characters by snprintf.
std::string status_coordinates_text(double x, double y, double z) {
    char text[100];
    std::snprintf(text, sizeof text, "%10.2f,%10.2f,%10.2f", x, y, z);
    return text;
}
