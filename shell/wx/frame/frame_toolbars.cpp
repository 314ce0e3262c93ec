/*
 * Keeps the toolbars and captioned dialog bars docked around a graphics window's view, and sizes
 * them together with that view. A frame's bars_ list drives everything: add and remove edit it,
 * place turns it into rectangles through lay_out_frame_bars, and move_to passes its entries to
 * another frame's list. The free functions start from a graphics window's number, find its docked
 * or floating frame, and reach the bars or a new layout through it. Changing the list moves
 * nothing on screen until place runs.
 */
#include "shell/wx/frame/frame_toolbars.h"

#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include <algorithm>

#include "shell/core/bars/frame_bars.h"
#include "shell/core/bars/frame_registry.h"
#include "shell/wx/frame/child_frames.h"
#include "shell/wx/frame/mdi_area.h"

namespace {

FrameClosingHook g_closing = nullptr;

// A docked dialog bar's caption: its title in the caption colours, as the
// main window's docked bars show theirs.
wxWindow *make_bar_caption(wxWindow *parent, const std::string &title) {
    auto *strip = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, kFrameBarCaptionHeight));
    strip->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_ACTIVECAPTION));
    auto *text = new wxStaticText(strip, wxID_ANY, wxString::FromUTF8(title));
    text->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_CAPTIONTEXT));
    auto *row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(text, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    strip->SetSizer(row);
    return strip;
}

}  // namespace

void FrameBars::add(wxWindow *bar, int side, const std::string &title) {
    // Side 0 is the answer for a bar not held, so a held bar needs a nonzero side; adding a held
    // bar again changes neither its side nor its title.
    if (!bar || side_of(bar) != 0) return;
    wxWindow *caption = title.empty() ? nullptr : make_bar_caption(bar->GetParent(), title);
    bars_.push_back({bar, side, caption});
}

bool FrameBars::remove(wxWindow *bar) {
    const auto it = std::find_if(bars_.begin(), bars_.end(), [bar](const Held &b) { return b.bar == bar; });
    if (it == bars_.end()) return false;
    // The caption was made by add and goes with the entry, while the bar belongs to its creator.
    if (it->caption) it->caption->Destroy();
    bars_.erase(it);
    return true;
}

int FrameBars::side_of(const wxWindow *bar) const {
    for (const Held &b : bars_)
        if (b.bar == bar) return b.side;
    return 0;
}

void FrameBars::place(const wxRect &area, wxWindow *view) {
    std::vector<FrameBarSize> sizes;
    for (const Held &b : bars_) {
        // A dialog bar keeps at least the size its panel asked for, with
        // its caption over it.
        const bool shown = b.bar->IsShown();
        // A hidden bar still gets an entry, of size zero, because the boxes are matched to bars_
        // by index below.
        wxSize best = shown ? b.bar->GetBestSize() : wxSize(0, 0);
        if (shown) best.IncTo(b.bar->GetMinSize());
        if (shown && b.caption) best.y += kFrameBarCaptionHeight;
        sizes.push_back({b.side, best.x, best.y});
    }
    FrameBox rest;
    const std::vector<FrameBox> boxes =
        lay_out_frame_bars({area.x, area.y, area.width, area.height}, sizes, &rest);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Held &b = bars_[i];
        const FrameBox &box = boxes[i];
        if (!b.caption) {
            b.bar->SetSize(box.x, box.y, box.width, box.height);
            continue;
        }
        b.caption->Show(b.bar->IsShown());
        // With the 18-pixel caption, a box 50 high gives the bar 32 starting 18 down; a box 10
        // high gives the caption all 10 and the bar 0, never a negative height.
        const int top = std::min(kFrameBarCaptionHeight, box.height);
        b.caption->SetSize(box.x, box.y, box.width, top);
        b.caption->Raise();
        b.bar->SetSize(box.x, box.y + top, box.width, box.height - top);
    }
    if (view) view->SetSize(rest.x, rest.y, rest.width, rest.height);
}

void FrameBars::move_to(FrameBars &other, wxWindow *parent) {
    for (const Held &b : bars_) {
        b.bar->Reparent(parent);
        if (b.caption) b.caption->Reparent(parent);
        // Entries keep their order and take their caption pointer along, so captions are moved and
        // not made anew.
        if (other.side_of(b.bar) == 0) other.bars_.push_back(b);
    }
    bars_.clear();
}

FrameBars *frame_bars_of(int window, wxWindow **frame) {
    // The window's MDI child frame, else its floating frame (the frame maps
    // keep both as toolkit windows); any other frame hosts no bars.
    auto *found = static_cast<wxWindow *>(frame_registry().FindGraphicsFrame(window));
    if (auto *c = dynamic_cast<CChildFrame *>(found)) {
        if (frame) *frame = c;
        return &c->bars();
    }
    if (auto *f = dynamic_cast<CChildExtFrame *>(found)) {
        if (frame) *frame = f;
        return &f->bars();
    }
    // Here *frame is left untouched, so callers preset it or test the result first.
    return nullptr;
}

void frame_bars_changed(int window) {
    MdiArea *area = mdi_area();
    if (!area) return;
    if (CChildFrame *c = area->child(window)) c->lay_out();
    if (CChildExtFrame *f = area->floating(window)) f->lay_out();
}

void set_frame_closing_hook(FrameClosingHook hook) { g_closing = hook; }

void frame_bars_closing(int window) {
    wxWindow *frame = nullptr;
    FrameBars *bars = frame_bars_of(window, &frame);
    // The hook gets only the window's number, so the frame must still be registered for the hook
    // to find its bars through frame_bars_of.
    if (bars && !bars->empty() && g_closing) g_closing(window);
}
