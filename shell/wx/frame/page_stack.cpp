/*
 * Shows a book's pages as a stack by giving each page a caption button and placing buttons and
 * open page by hand. The buttons in captions_ keep the same order and index as the pages in the
 * base class, and every insertion or removal changes both. Adding, removing or selecting a page
 * ends in mark_open and then DoSize, in that order, because the bold font can change the button
 * height that DoSize measures.
 */
#include "shell/wx/frame/page_stack.h"

#include <wx/button.h>

#include <algorithm>

PageStack::PageStack(wxWindow *parent, wxWindowID id) : wxSimplebook(parent, id) {}

bool PageStack::InsertPage(size_t n, wxWindow *page, const wxString &text, bool select, int image) {
    if (n > GetPageCount()) return false;
    auto *strip = new wxButton(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxBU_LEFT | wxBORDER_NONE);
    strip->Bind(wxEVT_BUTTON, &PageStack::on_caption, this);
    // The caption goes in before the page because the base call may select the new page and so
    // reach UpdateSelectedPage, which expects captions to match pages. If the base refuses the
    // page, the caption is taken out again.
    captions_.insert(captions_.begin() + long(n), strip);
    if (!wxSimplebook::InsertPage(n, page, text, select, image)) {
        captions_.erase(captions_.begin() + long(n));
        strip->Destroy();
        return false;
    }
    mark_open();
    DoSize();
    return true;
}

bool PageStack::SetPageText(size_t n, const wxString &text) {
    if (!wxSimplebook::SetPageText(n, text)) return false;
    captions_[n]->SetLabel(text);
    return true;
}

wxWindow *PageStack::DoRemovePage(size_t n) {
    wxWindow *page = wxSimplebook::DoRemovePage(n);
    // A selection change inside the base call still sees the removed page's caption, so marking
    // and layout run again once captions_ matches the pages.
    if (page && n < captions_.size()) {
        captions_[n]->Destroy();
        captions_.erase(captions_.begin() + long(n));
        mark_open();
        DoSize();
    }
    return page;
}

void PageStack::UpdateSelectedPage(size_t) {
    mark_open();
    DoSize();
}

// Captions of the pages up to the open one from the top, the open page
// under its caption, the captions of the later pages at the bottom.
void PageStack::DoSize() {
    const wxSize client = GetClientSize();
    const int open = GetSelection();
    int strip = 0;
    for (wxButton *c : captions_) strip = std::max(strip, c->GetBestSize().GetHeight());
    int y = 0;
    for (size_t i = 0; i < captions_.size(); ++i) {
        captions_[i]->SetSize(0, y, client.x, strip);
        y += strip;
        if (int(i) == open) break;
    }
    const int later = open < 0 ? 0 : int(captions_.size()) - open - 1;
    // With four pages, page 1 open, strips of 25 and a height of 300, captions 0 and 1 end at 50,
    // the page fills 50 to 250 and captions 2 and 3 start at 250 and 275. The maximum keeps the
    // page height from going negative in a short bar.
    const int page_bottom = std::max(y, client.y - later * strip);
    if (wxWindow *page = GetCurrentPage()) page->SetSize(0, y, client.x, page_bottom - y);
    y = page_bottom;
    // With no open page the selection is -1: the first loop has then placed every caption and this
    // one does not run.
    for (size_t i = size_t(open + 1); open >= 0 && i < captions_.size(); ++i) {
        captions_[i]->SetSize(0, y, client.x, strip);
        y += strip;
    }
}

void PageStack::on_caption(wxCommandEvent &event) {
    // The page is found by the button's present index, since insertions and removals shift the
    // numbers.
    for (size_t i = 0; i < captions_.size(); ++i)
        if (captions_[i] == event.GetEventObject() && int(i) != GetSelection()) SetSelection(i);
}

// The open page's caption reads in bold.
void PageStack::mark_open() {
    const int open = GetSelection();
    for (size_t i = 0; i < captions_.size(); ++i) {
        // Each caption starts from the book's own font, which takes the bold off the page that was
        // open before.
        wxFont font = GetFont();
        if (int(i) == open) font.MakeBold();
        captions_[i]->SetFont(font);
    }
}
