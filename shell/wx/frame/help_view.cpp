// The help view: a frame with an HTML view of the guide's pages.
#include "shell/wx/frame/help_view.h"

#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "gwin/startup/help_guide.h"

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

class CHelpFrame : public wxFrame {
public:
    explicit CHelpFrame(wxWindow *parent)
        : wxFrame(parent, wxID_ANY, "Help", wxDefaultPosition, wxSize(720, 640)), view(new CGuideView(this)) {
        auto *sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(view, 1, wxEXPAND);
        SetSizer(sizer);
    }
    CGuideView *view;
};

// The frame, while it is open (closing it destroys it).
wxWeakRef<CHelpFrame> g_frame;

}  // namespace

int show_help_view(wxWindow *parent, const std::string &title, const std::string &html, const std::string &folder) {
    if (!g_frame) g_frame = new CHelpFrame(parent);
    g_frame->view->folder = folder;
    g_frame->view->SetPage(wxString::FromUTF8(html));
    g_frame->SetTitle(wxString::FromUTF8("Help - " + title));
    g_frame->Show();
    g_frame->Raise();
    return 1;
}
