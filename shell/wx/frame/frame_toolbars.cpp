#include "shell/wx/frame/frame_toolbars.h"

#include <wx/window.h>

#include <algorithm>

#include "shell/core/bars/frame_bars.h"
#include "shell/wx/frame/child_frames.h"
#include "shell/wx/frame/mdi_area.h"

namespace {

FrameClosingHook g_closing = nullptr;

}  // namespace

void FrameBars::add(wxWindow *bar, int side) {
    if (bar && side_of(bar) == 0) bars_.emplace_back(bar, side);
}

bool FrameBars::remove(wxWindow *bar) {
    const auto it = std::find_if(bars_.begin(), bars_.end(), [bar](const auto &b) { return b.first == bar; });
    if (it == bars_.end()) return false;
    bars_.erase(it);
    return true;
}

int FrameBars::side_of(const wxWindow *bar) const {
    for (const auto &b : bars_)
        if (b.first == bar) return b.second;
    return 0;
}

std::vector<wxWindow *> FrameBars::windows() const {
    std::vector<wxWindow *> out;
    for (const auto &b : bars_) out.push_back(b.first);
    return out;
}

void FrameBars::place(const wxRect &area, wxWindow *view) {
    std::vector<FrameBarSize> sizes;
    for (const auto &b : bars_) {
        // A dialog bar keeps at least the size its panel asked for.
        wxSize best = b.first->IsShown() ? b.first->GetBestSize() : wxSize(0, 0);
        if (b.first->IsShown()) best.IncTo(b.first->GetMinSize());
        sizes.push_back({b.second, best.x, best.y});
    }
    FrameBox rest;
    const std::vector<FrameBox> boxes =
        lay_out_frame_bars({area.x, area.y, area.width, area.height}, sizes, &rest);
    for (size_t i = 0; i < boxes.size(); ++i)
        bars_[i].first->SetSize(boxes[i].x, boxes[i].y, boxes[i].width, boxes[i].height);
    if (view) view->SetSize(rest.x, rest.y, rest.width, rest.height);
}

void FrameBars::move_to(FrameBars &other, wxWindow *parent) {
    for (const auto &b : bars_) {
        b.first->Reparent(parent);
        other.add(b.first, b.second);
    }
    bars_.clear();
}

FrameBars *frame_bars_of(int window, wxWindow **frame) {
    MdiArea *area = mdi_area();
    if (!area) return nullptr;
    if (CChildFrame *c = area->child(window)) {
        if (frame) *frame = c;
        return &c->bars();
    }
    if (CChildExtFrame *f = area->floating(window)) {
        if (frame) *frame = f;
        return &f->bars();
    }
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
    if (bars && !bars->empty() && g_closing) g_closing(window);
}
