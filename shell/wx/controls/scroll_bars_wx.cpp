// Scroll and zoom bars of panels.
#include "shell/wx/controls/scroll_bars_wx.h"

#include <wx/app.h>
#include <wx/scrolbar.h>

#include <algorithm>
#include <string>

#include "shell/core/controls/control_events.h"
#include "shell/core/controls/value_controls.h"

namespace {

// The toolkit's bar counts from 0; the panel's range starts at minimum.
class PanelScrollBar : public wxScrollBar {
public:
    // Width and height are raised to at least 1. The bar starts at 0 in a range of 0 to 100, and
    // the rule learns that value before any event is bound. The core is kept as a pointer and read
    // on later moves, so it must stay valid while the bar can move.
    PanelScrollBar(wxWindow *parent, const ControlRequest &r, const ControlCore *core)
        : wxScrollBar(parent, wxID_ANY, wxPoint(r.x, r.y), wxSize(std::max(r.width, 1), std::max(r.height, 1)),
                      r.kind == 510 || r.kind == 710 ? wxSB_VERTICAL : wxSB_HORIZONTAL),
          core_(core) {
        apply();
        rule_.set_by_statement(value());
        for (const auto &type :
             {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,
              wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
            Bind(type, [this](wxScrollEvent &e) {
                e.Skip();
                moved();
            });
    }
    int value() const { return minimum_ + GetThumbPosition(); }
    void set(int minimum, int maximum, int position, int fourth) {
        // A -1 in either limit keeps the range and the thumb size, and only the position changes.
        // Limits given in reverse are swapped: set(50, 10, 70, 0) gives the range 10 to 50, a
        // thumb of 1 and the position 50.
        if (minimum != -1 && maximum != -1) {
            minimum_ = std::min(minimum, maximum);
            maximum_ = std::max(minimum, maximum);
            thumb_ = std::max(fourth, 1);
        }
        position_ = std::max(minimum_, std::min(position, maximum_));
        apply();
        rule_.set_by_statement(value());
    }

private:
    void apply() {
        // The toolkit's last thumb position is the range less the thumb size, so the thumb is
        // added to the range. For 10 to 50 with a thumb of 5 the range is 45, the last position
        // 40, and value() gives 50.
        SetScrollbar(position_ - minimum_, thumb_, maximum_ - minimum_ + thumb_, thumb_, true);
    }
    void moved() {
        const int p = value();
        // One drag can raise several of the bound events at the same position; the rule drops the
        // repeats.
        if (!rule_.moved_to(p)) return;
        position_ = p;
        // The lambda runs later from the event loop, when the bar may be gone, so it holds its own
        // copy of the core and the position, not this.
        const ControlCore copy = *core_;
        wxTheApp->CallAfter([copy, p] {
            shell_combo_event(copy.number(), std::to_string(p), p, copy.panel());
            copy.RunCommandText(ControlRoad::kAtOnce);
        });
    }
    const ControlCore *core_;
    int minimum_ = 0, maximum_ = 100, position_ = 0, thumb_ = 1;
    SliderRule rule_;
};

}  // namespace

bool scroll_bar_kind(int kind) { return kind == 410 || kind == 510 || kind == 610 || kind == 710; }

wxWindow *make_scroll_bar(const ControlRequest &r, wxWindow *parent, const ControlCore *core) {
    return scroll_bar_kind(r.kind) ? new PanelScrollBar(parent, r, core) : nullptr;
}

bool scroll_bar_value(wxWindow *window, int *value) {
    // The cast gives null for a null window as well as for another class, so both return false.
    auto *bar = dynamic_cast<PanelScrollBar *>(window);
    if (!bar) return false;
    *value = bar->value();
    return true;
}

bool set_scroll_bar(wxWindow *window, int minimum, int maximum, int position, int fourth) {
    auto *bar = dynamic_cast<PanelScrollBar *>(window);
    if (!bar) return false;
    bar->set(minimum, maximum, position, fourth);
    return true;
}
