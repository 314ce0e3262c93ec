// The help view: a frame with an HTML view of the guide's pages, shown
// beside the main window without taking its keyboard; Esc or Ctrl+W closes it.
#include "shell/wx/frame/help_view.h"

#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "gwin/startup/help_guide.h"
#include "shell/wx/frame/main_frame.h"

namespace {

class CGuideView : public wxHtmlWindow {
public:
    CGuideView(wxWindow *parent) : wxHtmlWindow(parent, wxID_ANY) {}
    std::string folder;

protected:
    void OnLinkClicked(const wxHtmlLinkInfo &link) override {
        const std::string href = link.GetHref().ToStdString(wxConvUTF8);
        const bool page = href.size() > 3 && href.compare(href.size() - 3, 3, ".md") == 0 &&
                          href.find('/') == std::string::npos && href.find(':') == std::string::npos;
        std::string text;
        if (page && read_guide_file(folder + "/" + href, &text)) {
            SetPage(wxString::FromUTF8(guide_html(text)));
            if (auto *frame = dynamic_cast<wxFrame *>(GetParent()))
                frame->SetTitle(wxString::FromUTF8("Help - " + href.substr(0, href.size() - 3)));
        } else if (!page) {
            wxLaunchDefaultBrowser(link.GetHref());
        }
    }
};

// What is typed next goes to the main window's command line.
void give_keyboard_back(wxWindow *parent) {
    auto *main = dynamic_cast<CMainFrame *>(parent);
    if (!main) return;
    main->Raise();
    if (main->command_edit()) main->command_edit()->SetFocus();
}

// A closed frame is only destroyed when the program next goes idle; a page
// asked for before then (a menu entry chosen while a statement waits in a
// nested event loop) must not go into that frame, which is on its way out.
void forget_help_frame();

class CHelpFrame : public wxFrame {
public:
    explicit CHelpFrame(wxWindow *parent)
        : wxFrame(parent, wxID_ANY, "Help", wxDefaultPosition, wxSize(720, 640)), view(new CGuideView(this)) {
        auto *sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(view, 1, wxEXPAND);
        SetSizer(sizer);
        // Esc and Ctrl+W close the view, as in any reader of pages.
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent &event) {
            const int key = event.GetKeyCode();
            if (key == WXK_ESCAPE || (event.GetModifiers() == wxMOD_CONTROL && (key == 'W' || key == 'w'))) {
                Close();
                return;
            }
            event.Skip();
        });
        // Closed, it hands the keyboard back to the command line.
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent &event) {
            forget_help_frame();
            give_keyboard_back(GetParent());
            event.Skip();
        });
    }
    CGuideView *view;
};

// The frame, while it is open (closing it destroys it).
wxWeakRef<CHelpFrame> g_frame;

void forget_help_frame() { g_frame = nullptr; }

}  // namespace

int show_help_view(wxWindow *parent, const std::string &title, const std::string &html, const std::string &folder) {
    if (!g_frame) g_frame = new CHelpFrame(parent);
    g_frame->view->folder = folder;
    g_frame->view->SetPage(wxString::FromUTF8(html));
    g_frame->SetTitle(wxString::FromUTF8("Help - " + title));
    // The page shows beside the main window, which keeps the keyboard: the
    // lines typed next still reach the command line.
    if (!g_frame->IsShown()) g_frame->ShowWithoutActivating();
    wxWeakRef<wxWindow> owner(parent);
    if (parent) parent->CallAfter([owner] { give_keyboard_back(owner.get()); });
    return 1;
}
