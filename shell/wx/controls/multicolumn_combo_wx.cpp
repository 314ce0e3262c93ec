// Multicolumn combo boxes: a drop-down of cells, and a drop-down grid of
// check boxes, images and texts.
#include "shell/wx/controls/multicolumn_combo_wx.h"

#include <wx/app.h>
#include <wx/combo.h>
#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/settings.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "kernel/state/settings.h"
#include "shell/core/controls/control_events.h"
#include "shell/core/controls/multicolumn_rules.h"
#include "shell/core/gui_event.h"
#include "shell/core/controls/value_controls.h"
#include "shell/wx/controls/bar_images.h"
#include "shell/wx/controls/window_hooks_wx.h"

namespace {

std::string utf8(const wxString &s) { return s.ToStdString(wxConvUTF8); }

// Only the setting's first character counts: ";x" gives a semicolon, and an empty setting a comma.
// CellCombo reads it once when it is made, so a later change affects new combos only.
char list_separator() {
    const std::string s = setting_text_or("MULTI_COLUMN_LIST_SEPARATOR", "", kSettingValueMax);
    return s.empty() ? ',' : s[0];
}

void post_event(const ControlCore *core, int ln, int rn, const std::string &text) {
    // The deferred call works on a copy, so it does not depend on the combo or its core still
    // being there when the event loop gets to it.
    const ControlCore copy = *core;
    wxTheApp->CallAfter([copy, ln, rn, text] {
        GuiEvent e;
        e.ln = ln;
        e.rn = rn;
        e.mn = copy.panel();
        e.bn = copy.number();
        e.wt = kWtControl;
        e.st = text;
        // The event is posted before the control's command text is run.
        shell_post_gui_event(e);
        copy.RunCommandText(ControlRoad::kTypedLine);
    });
}

// --- kind 37: entries of cells ---

class CellListPopup : public wxListView, public wxComboPopup {
public:
    bool Create(wxWindow *parent) override {
        return wxListView::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_NO_HEADER | wxBORDER_SIMPLE);
    }
    wxWindow *GetControl() override { return this; }
    // The combo's text is not used to find a row; chosen_ alone records the choice.
    void SetStringValue(const wxString &) override {}
    wxString GetStringValue() const override {
        return chosen_ >= 0 && chosen_ < GetItemCount() ? GetItemText(chosen_) : wxString();
    }
    // The row counted from 0, or -1 for none; CellCombo::show sets it together with the combo's
    // text.
    int chosen_ = -1;
};

class CellCombo : public wxComboCtrl {
public:
    // The core is kept as a pointer and copied only when an event is posted, so it must outlive
    // the combo.
    CellCombo(wxWindow *parent, const ControlRequest &r, const ControlCore *core)
        : wxComboCtrl(parent, wxID_ANY, wxEmptyString, wxPoint(r.x, r.y), wxSize(std::max(r.width, 1), -1),
                      wxCB_READONLY | wxTE_PROCESS_ENTER),
          core_(core), separator_(list_separator()) {
        popup_ = new CellListPopup;
        // This creates the list's window, so columns and rows can be added only after it.
        SetPopupControl(popup_);
        // The second list gives one width per column.
        std::vector<int> widths;
        // A text that is no number gives 0 and is raised to 1: "80" and "x" make columns of 80 and
        // 1 pixels.
        for (const std::string &w : r.images) widths.push_back(std::max(std::atoi(w.c_str()), 1));
        // Without widths there is one column, nearly as wide as the combo: 146 for a width of 150,
        // and never under 20.
        if (widths.empty()) widths.push_back(std::max(r.width - 4, 20));
        for (size_t j = 0; j < widths.size(); ++j) popup_->InsertColumn(long(j), wxString(), wxLIST_FORMAT_LEFT, widths[j]);
        for (const std::string &entry : r.items) {
            // Each entry must give at least one cell, as the first is read here and again in show
            // and enter.
            const std::vector<std::string> cells = multicolumn_cells(entry, int(widths.size()), separator_);
            // Kept in the same order as the list's items, so one index serves both.
            rows_.push_back(cells);
            const long item = popup_->InsertItem(popup_->GetItemCount(), wxString::FromUTF8(cells[0]));
            for (size_t j = 1; j < cells.size(); ++j) popup_->SetItem(item, long(j), wxString::FromUTF8(cells[j]));
        }
        // The drop-down is at least as wide as its columns plus 4: widths of 80 and 60 give 144.
        int total = 4;
        for (int w : widths) total += w;
        SetPopupMinWidth(total);
        if (r.height > 0) SetPopupMaxHeight(std::max(r.height, 60));
        // The request counts from 1 and show from 0, so 3 selects row 2. A 0 or a number past the
        // end leaves the combo empty, and nothing is posted either way.
        if (r.selection >= 1 && r.selection <= int(rows_.size())) show(r.selection - 1);
        popup_->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent &e) {
            int flags = 0;
            const long at = popup_->HitTest(e.GetPosition(), flags);
            // A click below the last row hits no item and leaves the drop-down open.
            if (at < 0) return;
            show(int(at));
            Dismiss();
            post();
        });
        Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent &e) { key(e); });
        Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent &) { enter(); });
    }
    void show(int row) {
        // A row past the end is treated like -1 and clears the text. Nothing is posted from here,
        // so the caller decides whether the choice is reported.
        if (row >= int(rows_.size())) row = -1;
        popup_->chosen_ = row;
        if (row >= 0) popup_->Select(row);
        SetText(row >= 0 ? wxString::FromUTF8(rows_[size_t(row)][0]) : wxString());
    }
    int chosen() const { return popup_->chosen_; }

private:
    void post() {
        const int row = chosen();
        // RN counts from 1, so row 0 is reported as 1 with all its cells joined by the separator;
        // no chosen row gives 0 and an empty text.
        post_event(core_, 0, row + 1, row >= 0 ? multicolumn_text(rows_[size_t(row)], separator_) : std::string());
    }
    void enter() {
        std::vector<std::string> firsts;
        for (const auto &cells : rows_) firsts.push_back(cells[0]);
        const std::string typed = utf8(GetValue());
        // The text is looked up among the first cells. A match acts like a click on that row;
        // without one the event carries RN -1 and the text itself, and the chosen row is
        // forgotten.
        const int rn = combo_enter_rn(firsts, typed);
        if (rn > 0) {
            show(rn - 1);
            return post();
        }
        popup_->chosen_ = -1;
        post_event(core_, 0, -1, typed);
    }
    void key(wxKeyEvent &e) {
        const int code = e.GetKeyCode();
        if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER) return enter();
        if (code != WXK_UP && code != WXK_DOWN) return e.Skip();
        // The arrows change the shown row without posting; the event comes only with Enter. A
        // negative step result leaves the row as it is.
        const int next = combo_step(chosen(), int(rows_.size()), code == WXK_UP);
        if (next >= 0) show(next);
    }
    const ControlCore *core_;
    char separator_;
    CellListPopup *popup_ = nullptr;
    std::vector<std::vector<std::string>> rows_;
};

// --- kinds 47 to 77: a grid of check boxes, images and texts ---

// An image cell draws the image of its index from the combo's list.
class ImageRenderer : public wxGridCellStringRenderer {
public:
    // The list belongs to the combo and is only pointed to, here and in each clone, so it must
    // stay in place while the grid draws.
    explicit ImageRenderer(const std::vector<wxBitmap> *images) : images_(images) {}
    void Draw(wxGrid &grid, wxGridCellAttr &attr, wxDC &dc, const wxRect &rect, int row, int col,
              bool selected) override {
        // Calls the base renderer, which fills the background only; the string renderer's own Draw
        // would also write the index as text.
        wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, selected);
        long index = -1;
        // A cell that holds no number, an index outside the list or an image that failed to load
        // leaves just the background.
        if (!grid.GetCellValue(row, col).ToLong(&index) || index < 0 || size_t(index) >= images_->size() || !(*images_)[size_t(index)].IsOk()) return;
        const wxBitmap &b = (*images_)[size_t(index)];
        // Centres the image: one 16 pixels wide in a cell of 40 starts 12 pixels in.
        dc.DrawBitmap(b, rect.x + (rect.width - b.GetWidth()) / 2, rect.y + (rect.height - b.GetHeight()) / 2, true);
    }
    wxGridCellRenderer *Clone() const override { return new ImageRenderer(images_); }

private:
    const std::vector<wxBitmap> *images_;
};

class GridPopup : public wxGrid, public wxComboPopup {
public:
    bool Create(wxWindow *parent) override {
        return wxGrid::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE | wxWANTS_CHARS);
    }
    wxWindow *GetControl() override { return this; }
    void SetStringValue(const wxString &) override {}
    wxString GetStringValue() const override { return shown_; }
    // As high as its rows, within the drop height.
    wxSize GetAdjustedSize(int min_width, int, int max_height) override {
        // Five rows of 20 pixels ask for 104; with a limit of 80 the popup gets 80. A limit of 0
        // or less means none.
        int h = 4;
        for (int row = 0; row < GetNumberRows(); ++row) h += GetRowSize(row);
        return wxSize(min_width, max_height > 0 ? std::min(h, max_height) : h);
    }
    // Defined after GridCombo, whose complete type it needs.
    void OnPopup() override;
    wxString shown_;
    class GridCombo *owner_ = nullptr;
};

// Closes the drop-down on a right or middle click in it: the grid sees the
// click first, then the drop-down goes.
class PopupHook : public WindowHook {
public:
    explicit PopupHook(wxComboCtrl *combo) : combo_(combo) {
        for (const auto &type : {wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN})
            Bind(type, [this](wxMouseEvent &e) {
                e.Skip();
                wxComboCtrl *combo = combo_;
                // Deferred so that the grid has finished with the click before its window is
                // hidden.
                wxTheApp->CallAfter([combo] { combo->Dismiss(); });
            });
    }

private:
    wxComboCtrl *combo_;
};

class GridCombo : public wxComboCtrl {
public:
    GridCombo(wxWindow *parent, const ControlRequest &r, const ControlCore *core)
        : wxComboCtrl(parent, wxID_ANY, wxEmptyString, wxPoint(r.x, r.y), wxSize(std::max(r.width, 1), -1),
                      wxCB_READONLY),
          core_(core), layout_(r.kind), hook_(this) {
        for (const std::string &file : r.images) {
            // An image that fails to load still takes its place in the list, so the indexes in the
            // rows keep pointing at the right images.
            images_.push_back(load_bar_image(file, 0, 0, true));
            if (images_.back().IsOk()) {
                image_width_ = std::max(image_width_, images_.back().GetWidth());
                image_height_ = std::max(image_height_, images_.back().GetHeight());
            }
        }
        grid_ = new GridPopup;
        grid_->owner_ = this;
        // The grid's window is made here, so CreateGrid and the settings below must follow.
        SetPopupControl(grid_);
        const std::vector<McColumnSpec> columns = multicolumn_columns(layout_);
        grid_->CreateGrid(0, int(columns.size()));
        grid_->HideRowLabels();
        grid_->HideColLabels();
        // No cell editor opens; click changes the check boxes by setting the cell values itself.
        grid_->EnableEditing(false);
        grid_->EnableGridLines(false);
        grid_->DisableDragRowSize();
        grid_->DisableDragColSize();
        grid_->SetCellHighlightPenWidth(0);
        // The panel's colours when it gives two different ones (its text
        // colour alone could be the grid's white).
        const bool coloured = r.colours_given && r.text_rgb != r.back_rgb;
        // The colours come as red, green and blue from the high byte down: 0xFF8000 gives 255,
        // 128, 0.
        const wxColour text_colour((r.text_rgb >> 16) & 0xFF, (r.text_rgb >> 8) & 0xFF, r.text_rgb & 0xFF),
            back_colour((r.back_rgb >> 16) & 0xFF, (r.back_rgb >> 8) & 0xFF, r.back_rgb & 0xFF);
        if (coloured) grid_->SetDefaultCellBackgroundColour(back_colour);
        for (size_t j = 0; j < columns.size(); ++j) {
            grid_->SetColSize(int(j), columns[j].width);
            auto *attr = new wxGridCellAttr;
            if (coloured) attr->SetBackgroundColour(back_colour);
            if (columns[j].what == McColumn::kCheck) {
                // This renderer draws "1" as checked and an empty value as unchecked, the two
                // values that the rows and click write.
                attr->SetRenderer(new wxGridCellBoolRenderer);
                attr->SetAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
            } else if (columns[j].what == McColumn::kImage) {
                attr->SetRenderer(new ImageRenderer(&images_));
            } else {
                // The panel's text colour, else the system's.
                attr->SetTextColour(coloured ? text_colour : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
                attr->SetFont(GetFont());
                attr->SetAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
            }
            // The grid takes over the attribute, which in turn holds its renderer, so neither is
            // deleted here.
            grid_->SetColAttr(int(j), attr);
        }
        // A negative column means that the layout has none of that kind; it is tested before each
        // use.
        const int check = multicolumn_check_column(layout_), text = multicolumn_text_column(layout_);
        int image = -1;
        for (size_t j = 0; j < columns.size(); ++j)
            if (columns[j].what == McColumn::kImage) image = int(j);
        // Rows are as high as the largest image, and never lower than the
        // text needs.
        const int row_height = std::max(layout_ == 67 ? 0 : image_height_, grid_->GetCharHeight() + 4);
        for (const std::string &entry : r.items) {
            const McRow row = multicolumn_row(layout_, entry);
            const int at = grid_->GetNumberRows();
            grid_->AppendRows(1);
            grid_->SetRowSize(at, row_height);
            if (check >= 0) grid_->SetCellValue(at, check, row.checked ? "1" : "");
            if (image >= 0) grid_->SetCellValue(at, image, std::to_string(row.image));
            if (text >= 0) grid_->SetCellValue(at, text, wxString::FromUTF8(row.text));
            // Grows with the grid's rows, so a row number from a click is also the index of its
            // text.
            texts_.push_back(row.text);
        }
        if (r.height > 0) SetPopupMaxHeight(std::max(r.height, 40));
        // Clicks on cells arrive at the grid's inner window, not at the grid, so the hook goes
        // there.
        hook_.HookWindow(grid_->GetGridWindow());
        // The event is not skipped, so the grid's own handling of a left click does not follow.
        grid_->Bind(wxEVT_GRID_CELL_LEFT_CLICK, [this](wxGridEvent &e) { click(e.GetRow(), e.GetCol()); });
        // Refusing each selection keeps the grid from moving its cell cursor; the choice is shown
        // in the combo instead.
        grid_->Bind(wxEVT_GRID_SELECT_CELL, [](wxGridEvent &e) { e.Veto(); });
        // Keys stop at the drop-down: the grid would hand them to its
        // parent, which gives them back to the grid. Esc closes it.
        grid_->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent &e) {
            if (e.GetKeyCode() == WXK_ESCAPE) Dismiss();
        });
        // The empty handler ends the character events here, for the same reason as the keys above.
        grid_->Bind(wxEVT_CHAR, [](wxKeyEvent &) {});
        // Turns the request's count from 1 into a row from 0; select ignores a row past the end.
        if (r.selection >= 1) select(r.selection - 1);
    }
    // The columns fill the drop-down's width as it opens.
    void fit(int client_width) {
        const std::vector<int> widths = multicolumn_fit(layout_, client_width, image_width_);
        for (size_t j = 0; j < widths.size(); ++j) grid_->SetColSize(int(j), std::max(widths[j], 1));
    }
    // Layout 77 shows no text: choosing a row changes nothing.
    void select(int row) {
        // Unlike CellCombo::show, a row out of range leaves the shown text as it was.
        if (layout_ == 77 || row < 0 || row >= int(texts_.size())) return;
        show(wxString::FromUTF8(texts_[size_t(row)]));
    }
    std::string shown() const { return utf8(grid_->shown_); }
    // The rows' texts take the font; a row whose images are lower than the
    // font becomes as high as the font needs. Layout 77 shows no texts.
    void set_row_font(const wxFont &font, int height) {
        if (layout_ == 77) return;
        const int text = multicolumn_text_column(layout_);
        if (text >= 0)
            for (int row = 0; row < grid_->GetNumberRows(); ++row) grid_->SetCellFont(row, text, font);
        // Layout 67 leaves the images out of the height, as the constructor does.
        const int images = layout_ == 67 ? 0 : image_height_;
        wxClientDC dc(grid_);
        dc.SetFont(font);
        // With 20 pixels needed, rows with 24 pixel images keep their height, while rows with 16
        // pixel images become 20 high.
        const int needed = std::max(height, dc.GetCharHeight() + 4);
        if (images < needed)
            for (int row = 0; row < grid_->GetNumberRows(); ++row) grid_->SetRowSize(row, needed);
    }

private:
    void show(const wxString &text) {
        // The popup's copy and the combo's text change together, since wxComboCtrl can ask the
        // popup for its string through GetStringValue.
        grid_->shown_ = text;
        SetText(text);
    }
    void click(int row, int column) {
        if (row < 0 || row >= int(texts_.size())) return;
        const int check = multicolumn_check_column(layout_);
        // In layout 77 a click anywhere in the row switches the box; in the others only a click on
        // the check column or left of it does.
        const bool on_check = check >= 0 && (layout_ == 77 || column <= check);
        if (on_check) grid_->SetCellValue(row, check, grid_->GetCellValue(row, check) == "1" ? "" : "1");
        // Read back after the switch, so multicolumn_click is given the new state.
        const bool checked = check >= 0 && grid_->GetCellValue(row, check) == "1";
        const McClick k = multicolumn_click(layout_, column, row, checked, texts_[size_t(row)]);
        // A selection shows its text and closes the drop-down. Any other click leaves it open and
        // gives the grid the focus, so that Esc still reaches its key handler. The event is posted
        // in both cases.
        if (k.selection) {
            show(wxString::FromUTF8(k.text));
            Dismiss();
        } else {
            grid_->SetFocus();
        }
        post_event(core_, k.ln, k.rn, k.text);
    }
    const ControlCore *core_;
    int layout_;
    GridPopup *grid_ = nullptr;
    std::vector<wxBitmap> images_;
    std::vector<std::string> texts_;
    int image_width_ = 0, image_height_ = 0;
    PopupHook hook_;
};

void GridPopup::OnPopup() {
    // The drop-down is as wide as the combo, less its frame.
    if (owner_) owner_->fit(owner_->GetSize().x - 2);
}

}  // namespace

// Null means that the kind is not a multicolumn combo. The core is handed on as a pointer and must
// outlive the window made.
wxWindow *make_multicolumn_combo(const ControlRequest &r, wxWindow *parent, const ControlCore *core) {
    if (r.kind == 37) return new CellCombo(parent, r, core);
    if (multicolumn_layout(r.kind)) return new GridCombo(parent, r, core);
    return nullptr;
}

bool set_multicolumn_row_font(wxWindow *window, const wxFont &font, int height) {
    // The cast fails for a null window, for a CellCombo and for other controls; all of them give
    // false and stay unchanged.
    auto *grid = dynamic_cast<GridCombo *>(window);
    if (!grid) return false;
    grid->set_row_font(font, height);
    return true;
}

// The index counts from 0. True tells that the window is a multicolumn combo, not that the row
// exists: with a row past the end the grid combo keeps its text, while the cell combo is cleared.
bool select_multicolumn_row(wxWindow *window, int index) {
    if (auto *grid = dynamic_cast<GridCombo *>(window)) {
        grid->select(index);
        return true;
    }
    if (auto *cells = dynamic_cast<CellCombo *>(window)) {
        cells->show(index);
        return true;
    }
    return false;
}

// On false the text is left untouched. A cell combo gives just the first cell of its chosen row,
// not the joined cells that its event carries.
bool multicolumn_combo_text(wxWindow *window, std::string *text) {
    if (auto *grid = dynamic_cast<GridCombo *>(window)) {
        *text = grid->shown();
        return true;
    }
    if (auto *cells = dynamic_cast<CellCombo *>(window)) {
        *text = utf8(cells->GetValue());
        return true;
    }
    return false;
}
