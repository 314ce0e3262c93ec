// Page switches of a tab bar without its toolkit: the event a switch posts
// and the mark that keeps the selection changes of a page removal quiet.
#pragma once

// Held by a tab bar while it removes pages: a selection change then is no
// page switch. The mark is cleared again when the removal ends, so later
// switches by the user are reported.
class PageSwitchGate {
public:
    void begin_removal() { ++removing_; }
    void end_removal() {
        if (removing_ > 0) --removing_;
    }
    bool removing() const { return removing_ > 0; }
    // Whether a change to page index is a switch to report.
    bool reports(int index) const { return !removing() && index >= 0; }

private:
    int removing_ = 0;
};

// The switch to the page of panel page_panel on the tab bar of panel
// tab_panel: the GUI event with WT the tab bar's panel and MN the page's,
// then an empty command line so that a waiting POLLING sees it.
void shell_tab_page_switch(int tab_panel, int page_panel);
