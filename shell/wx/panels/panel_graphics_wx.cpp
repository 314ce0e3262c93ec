// The graphics-window host and the plug-in class controls of panels.
#include "shell/wx/panels/panel_graphics_wx.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gwin/panels/control_classes.h"
#include "gwin/window_table.h"
#include "shell/wx/frame/graphics_view.h"

namespace {

WindowHandle handle_of(const wxWindow *w) { return WindowHandle(reinterpret_cast<std::uintptr_t>(w)); }

// The view repaints from its window's picture as the main window's views
// do, on a timer of its own (the main window looks only at its frames).
class PanelGraphicsView : public GraphicsView {
public:
    PanelGraphicsView(wxWindow *parent, int window) : GraphicsView(parent, window), timer_(this) {
        Bind(wxEVT_TIMER, [this](wxTimerEvent &) { refresh_if_changed(); });
        timer_.Start(100);
    }
    ~PanelGraphicsView() override {
        timer_.Stop();
        // The graphics window goes with its view, once the toolkit is done
        // with the panel (a later window of that number is left alone).
        const int window = this->window();
        const WindowHandle handle = handle_of(this);
        if (wxTheApp)
            wxTheApp->CallAfter([window, handle] {
                if (GIF2_get_window_handle_if_used(window) == handle) GIF2_delete_window(window);
            });
    }

private:
    wxTimer timer_;
};

// A control whose picture the plug-in's class paints.
class RegisteredControl : public wxWindow {
public:
    RegisteredControl(wxWindow *parent, const wxPoint &at, const wxSize &size, const VelkoControlClass &c,
                      const std::string &text, int id)
        : wxWindow(parent, wxID_ANY, at, size, wxFULL_REPAINT_ON_RESIZE), class_(c) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        if (class_.create) state_ = class_.create(text.c_str(), id);
        Bind(wxEVT_PAINT, [this](wxPaintEvent &) { paint(); });
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent &e) { click(e, 1); });
        Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent &e) { click(e, 2); });
        Bind(wxEVT_MIDDLE_DOWN, [this](wxMouseEvent &e) { click(e, 3); });
    }
    ~RegisteredControl() override {
        if (class_.destroy) class_.destroy(state_);
    }

private:
    void paint() {
        wxPaintDC dc(this);
        const wxSize size = GetClientSize();
        if (size.x < 1 || size.y < 1) return;
        std::vector<unsigned char> rgb(size_t(size.x) * size_t(size.y) * 3, 0xFF);
        class_.paint(state_, rgb.data(), size.x, size.y);
        wxImage image(size.x, size.y, rgb.data(), true);
        dc.DrawBitmap(wxBitmap(image), 0, 0);
    }
    void click(wxMouseEvent &e, int button) {
        if (class_.click) class_.click(state_, e.GetX(), e.GetY(), button);
        Refresh();
        e.Skip();
    }
    VelkoControlClass class_;
    void *state_ = nullptr;
};

}  // namespace

wxWindow *make_graphics_host(const ControlRequest &r, wxWindow *parent, int window) {
    auto *view = new PanelGraphicsView(parent, window);
    view->SetSize(r.x, r.y, std::max(r.width, 1), std::max(r.height, 1));
    view->Show();
    return view;
}

wxWindow *make_registered_control(const std::string &class_name, const std::string &text, int id, wxWindow *parent,
                                  const wxPoint &at, const wxSize &size) {
    const VelkoControlClass *c = gwin_control_class(class_name);
    if (!c) return nullptr;
    auto *control = new RegisteredControl(parent, at, size, *c, text, id);
    control->Refresh();
    return control;
}
