// The pages of a page bar as a stack of captioned pages: every page has a
// caption strip across the bar, and one page at a time is open under its
// caption, the captions of the later pages below it. A click on a closed
// page's caption opens that page (the book's page-changing and
// page-changed events follow as for any book); a click on the open one
// leaves it open.
#pragma once

#include <wx/simplebook.h>

#include <vector>

class wxButton;

class PageStack : public wxSimplebook {
public:
    PageStack(wxWindow *parent, wxWindowID id);
    bool InsertPage(size_t n, wxWindow *page, const wxString &text, bool select = false,
                    int image = NO_IMAGE) override;
    bool SetPageText(size_t n, const wxString &text) override;
    // The caption strip of page n (tests and placement), null past the end.
    wxButton *caption(size_t n) const { return n < captions_.size() ? captions_[n] : nullptr; }

protected:
    wxWindow *DoRemovePage(size_t n) override;
    void DoSize() override;
    void UpdateSelectedPage(size_t page) override;

private:
    void on_caption(wxCommandEvent &event);
    void mark_open();

    std::vector<wxButton *> captions_;
};
