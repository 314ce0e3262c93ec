// The status bar with its prompt, coordinate and control panes.
#include "shell/wx/frame/status_bar.h"

#include <algorithm>

#include "shell/core/bars/toolbar_rules.h"

namespace {
// The coordinate pane holds three numbers of ten places.
constexpr int kCoordinatePaneWidth = 260;
}  // namespace

CEnhancedStatusBar::CEnhancedStatusBar(wxWindow *parent, bool coordinates)
    : wxStatusBar(parent, wxID_ANY, wxSTB_DEFAULT_STYLE), coordinates_(coordinates) {
    relayout();
    Bind(wxEVT_SIZE, [this](wxSizeEvent &event) {
        place_controls();
        event.Skip();
    });
}

void CEnhancedStatusBar::set_panel_height(int height) {
    if (own_height_ == 0) own_height_ = GetSize().y;
    const int h = height > 0 ? height : own_height_;
    SetMinHeight(h);
    SetSize(wxSize(GetSize().x, h));
    if (wxWindow *frame = GetParent()) frame->SendSizeEvent();
}

void CEnhancedStatusBar::set_prompt(const std::string &text) { SetStatusText(wxString::FromUTF8(text), 0); }

void CEnhancedStatusBar::show_coordinates(double x, double y, double z) {
    // The graphics layer only sends coordinates when the status-bar
    // read-out applies, also when the setting came on after the bar was made.
    if (!coordinates_) {
        coordinates_ = true;
        relayout();
    }
    SetStatusText(wxString::FromUTF8(status_coordinates_text(x, y, z)), 1);
}

void CEnhancedStatusBar::add_control(int control, wxWindow *window, int width) {
    panes_.push_back({control, window, std::max(width, 8)});
    relayout();
}

void CEnhancedStatusBar::remove_control(wxWindow *window) {
    const auto p = std::find_if(panes_.begin(), panes_.end(), [window](const Pane &q) { return q.window == window; });
    if (p == panes_.end()) return;
    panes_.erase(p);
    relayout();
}

void CEnhancedStatusBar::remove_all() {
    panes_.clear();
    relayout();
}

void CEnhancedStatusBar::relayout() {
    std::vector<int> widths{-1};
    if (coordinates_) widths.push_back(kCoordinatePaneWidth);
    for (const Pane &p : panes_) widths.push_back(p.width);
    // The texts of pane 0 and the coordinates survive the new layout.
    const wxString prompt = GetFieldsCount() > 0 ? GetStatusText(0) : wxString();
    const wxString coordinates = coordinates_ && GetFieldsCount() > 1 ? GetStatusText(1) : wxString();
    SetFieldsCount(int(widths.size()), widths.data());
    SetStatusText(prompt, 0);
    if (coordinates_) SetStatusText(coordinates, 1);
    place_controls();
}

void CEnhancedStatusBar::place_controls() {
    for (size_t i = 0; i < panes_.size(); ++i) {
        wxRect r;
        if (!GetFieldRect(first_control_pane() + int(i), r)) continue;
        panes_[i].window->SetSize(r.Deflate(1));
        panes_[i].window->Show();
    }
}
