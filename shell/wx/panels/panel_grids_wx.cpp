// Panel grids on the toolkit's grid window.
#include "shell/wx/panels/panel_grids_wx.h"

#include <wx/app.h>
#include <wx/dc.h>
#include <wx/grid.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "shell/core/controls/dynamic_ids.h"
#include "shell/core/gui_event.h"
#include "shell/core/text/line_roads.h"
#include "shell/wx/controls/bar_images.h"
#include "shell/wx/controls/control_fonts_wx.h"

namespace {

// A cell showing a picture, centred, over the cell's background.
class PictureRenderer : public wxGridCellStringRenderer {
public:
    // The renderer keeps the picture for as long as the cell uses it, so the file is read once, in
    // set_cell, and not at each paint.
    explicit PictureRenderer(const wxBitmap &picture) : picture_(picture) {}
    void Draw(wxGrid &grid, wxGridCellAttr &attr, wxDC &dc, const wxRect &rect, int row, int col,
              bool selected) override {
        // The base class's Draw fills the background, selected or not; the string renderer's Draw
        // is passed over, so no cell text is drawn under the picture. An unreadable picture leaves
        // just that background.
        wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, selected);
        if (!picture_.IsOk()) return;
        // Half of the spare room goes on each side: a picture of 20 by 20 in a cell of 100 by 40
        // starts 40 to the right and 10 down. The last argument draws it with its mask, so
        // transparent parts show the background.
        dc.DrawBitmap(picture_, rect.x + (rect.width - picture_.GetWidth()) / 2,
                      rect.y + (rect.height - picture_.GetHeight()) / 2, true);
    }
    // The size asked for when the grid fits a column to its cells: four pixels more than the
    // picture each way, so 20 by 20 asks for 24 by 24. Without a picture a small blank square is
    // asked for.
    wxSize GetBestSize(wxGrid &, wxGridCellAttr &, wxDC &, int, int) override {
        return picture_.IsOk() ? picture_.GetSize() + wxSize(4, 4) : wxSize(16, 16);
    }
    // The inherited Clone would return a plain string renderer, and a copied cell would lose its
    // picture.
    wxGridCellRenderer *Clone() const override { return new PictureRenderer(picture_); }

private:
    wxBitmap picture_;
};

// The thresholds are tested from the top down: 5 and above select columns, 3 and 4 rows, and
// whatever is lower, zero and negative values too, single cells.
int wx_selection_mode(int mode) {
    return mode >= 5 ? wxGrid::wxGridSelectColumns : mode >= 3 ? wxGrid::wxGridSelectRows : wxGrid::wxGridSelectCells;
}

// Left for 1 and right for 3; other values, 0 and 2 among them, are centred.
int wx_align(int align) { return align == 1 ? wxALIGN_LEFT : align == 3 ? wxALIGN_RIGHT : wxALIGN_CENTRE; }

// The fallback goes in twice: as the one-character default text of the setting, and as
// grid_separator's own fallback.
char separator_of(const char *setting, char fallback) {
    return grid_separator(setting_text_or(setting, std::string(1, fallback), kSettingValueMax), fallback);
}

// The model holds UTF-8 text; what the user typed passes through here on its way in, and show_cell
// converts it back with FromUTF8 on its way out.
std::string utf8(const wxString &s) { return s.ToStdString(wxConvUTF8); }

}  // namespace

// One grid's record, owned by grids_. The grid window itself belongs to its parent window; its
// destroy handler erases the record, so the two end together.
struct WxPanelGrids::View {
    // id is the key in grids_; events carry its absolute value. command_id is taken from the
    // shared pool in create and given back when the window is destroyed.
    int id = 0, panel = 0, command_id = 0;
    wxGrid *grid = nullptr;
    GridModel model;
    // Operations of the statements change the window without posting.
    int quiet = 0;
    // True from the first selection event until the deferred post runs, so that the events in
    // between add no posts of their own.
    bool selection_pending = false;
    // Columns given no width are fitted to their titles and cells.
    std::vector<bool> fitted;
};

// Programmatic changes of the grid post no selection.
struct Quiet {
    // A count and not a flag: add_column holds one Quiet while show_cell takes another, and the
    // grid must stay quiet until the outer one ends.
    explicit Quiet(int *q) : q_(q) { ++*q_; }
    ~Quiet() { --*q_; }
    // Points into the View, which must therefore outlive the Quiet.
    int *q_;
};

// Null for an unknown id. The handlers look the view up again at each event because the grid may
// have been removed since they were bound.
WxPanelGrids::View *WxPanelGrids::view(int id) const {
    const auto it = grids_.find(id);
    return it == grids_.end() ? nullptr : it->second.get();
}

wxGrid *WxPanelGrids::grid(int id) const {
    View *v = view(id);
    return v ? v->grid : nullptr;
}

bool WxPanelGrids::create(const GridRequest &r, wxWindow *parent) {
    if (!parent) return false;
    // A grid of the same id goes first: its destroy handler erases the old record, and the new one
    // is stored under that key at the end.
    remove(r.id);
    auto v = std::make_unique<View>();
    v->id = r.id;
    v->panel = r.panel;
    v->command_id = dynamic_command_ids().Allocate();
    v->model.set_selection_mode(r.style);
    // Only -1 for both sizes fills the parent. A -1 for one of them is raised to 1 like other
    // sizes below it: -1 by 50 makes a grid of 1 by 50.
    const bool fit = r.width == -1 && r.height == -1;
    const wxSize size = fit ? parent->GetClientSize() : wxSize(std::max(r.width, 1), std::max(r.height, 1));
    auto *g = new wxGrid(parent, wxID_ANY, fit ? wxPoint(0, 0) : wxPoint(r.x, r.y), size);
    v->grid = g;
    {
        Quiet q(&v->quiet);
        // The grid starts with no rows or columns; add_row and add_column bring them. The mode is
        // read back from the model, so the window follows what the model made of the style.
        g->CreateGrid(0, 0, wxGrid::wxGridSelectionModes(wx_selection_mode(v->model.selection_mode())));
        // The kernel's font of the grid (the panel's, made from the
        // graphics font) for its cells and titles, never smaller than the
        // desktop's: the start-up graphics font is too small to read in a
        // cell. No row is lower than the kernel's font.
        wxFont font = kernel_font(r.font);
        if (font.IsOk()) {
            // Both heights are compared in pixels: a kernel font of 9 against a desktop font of 13
            // is set to 13, while one of 16 stays. The width of 0 leaves the letter width to the
            // toolkit.
            const int desktop = g->GetFont().GetPixelSize().y;
            if (font.GetPixelSize().y < desktop) font.SetPixelSize(wxSize(0, desktop));
            g->SetDefaultCellFont(font);
            g->SetLabelFont(font);
            v->model.set_minimum_row_height(kernel_font_height(r.font));
        }
        g->SetRowLabelSize(wxGRID_AUTOSIZE);
        g->SetColLabelSize(wxGRID_AUTOSIZE);
    }
    const int id = r.id;
    if (fit) parent->Bind(wxEVT_SIZE, [g](wxSizeEvent &e) {
        g->SetSize(g->GetParent()->GetClientSize());
        e.Skip();
    });
    g->Bind(wxEVT_GRID_SELECT_CELL, [this, id](wxGridEvent &e) {
        e.Skip();
        post_selection(id);
    });
    g->Bind(wxEVT_GRID_RANGE_SELECTED, [this, id](wxGridRangeSelectEvent &e) {
        e.Skip();
        if (e.Selecting()) post_selection(id);
    });
    g->Bind(wxEVT_GRID_CELL_CHANGED, [this, id](wxGridEvent &e) {
        // The view is looked up by id, and a change made under Quiet came from a statement, not
        // from the user, so it must not go back into the model or be posted.
        View *w = view(id);
        if (!w || w->quiet) return;
        // The window counts rows and columns from zero, the model and the events from one.
        const int row = e.GetRow() + 1, column = e.GetCol() + 1;
        w->model.edit_text(row, column, utf8(w->grid->GetCellValue(e.GetRow(), e.GetCol())));
        // The cell is written again from the model, so that the window shows what the model made
        // of the typed text.
        show_cell(*w, row, column);
        GuiEvent ev;
        if (!w->model.input_event(row, column, &ev)) return;
        ev.mn = w->panel;
        ev.bn = std::abs(w->id);
        // Posted after the grid's own handling has returned, because the command run may remove
        // the grid. The event is captured by value and needs no view by then.
        wxTheApp->CallAfter([ev] {
            shell_post_gui_event(ev);
            shell_execute_text("");
        });
    });
    // A check cell goes round its states at a click, as an edit that ends
    // at once.
    g->Bind(wxEVT_GRID_CELL_LEFT_CLICK, [this, id](wxGridEvent &e) {
        e.Skip();
        View *w = view(id);
        const int row = e.GetRow() + 1, column = e.GetCol() + 1;
        if (!w || !w->model.has_cell(row, column)) return;
        const GridColumn &c = w->model.column(column);
        // A click elsewhere, or in a read-only check column, only moves the selection; the Skip
        // above lets the grid do that.
        if ((c.kind != kGridCheck && c.kind != kGridThreeState) || c.read_only) return;
        w->model.click_check(row, column);
        show_cell(*w, row, column);
        GuiEvent ev;
        if (!w->model.input_event(row, column, &ev)) return;
        ev.mn = w->panel;
        ev.bn = std::abs(w->id);
        // The click's selection is posted first, the finished edit after it.
        wxTheApp->CallAfter([ev] {
            // The grid's own handling of the click, which queues the selection, comes after this
            // handler. A second deferral made from within the first therefore lands behind the
            // selection's post.
            wxTheApp->CallAfter([ev] {
                shell_post_gui_event(ev);
                shell_execute_text("");
            });
        });
    });
    g->Bind(wxEVT_DESTROY, [this, id, g](wxWindowDestroyEvent &e) {
        e.Skip();
        // Destroy events also come up from the grid's child windows; only the grid's own end
        // counts.
        if (e.GetEventObject() != g) return;
        const auto it = grids_.find(id);
        // The record is erased only if it still belongs to this window, since another grid may
        // stand under the same id.
        if (it == grids_.end() || it->second->grid != g) return;
        dynamic_command_ids().Release(it->second->command_id);
        grids_.erase(it);
    });
    g->Show();
    grids_[r.id] = std::move(v);
    return true;
}

void WxPanelGrids::post_selection(int id) {
    View *v = view(id);
    // Nothing is queued for an unknown grid, for a change made by a statement, or while a post is
    // already waiting.
    if (!v || v->quiet || v->selection_pending) return;
    // A click moves the cursor and selects in one go: one post for both,
    // once the grid has settled.
    v->selection_pending = true;
    wxGrid *g = v->grid;
    wxTheApp->CallAfter([this, id, g] {
        View *w = view(id);
        // The id may have been given to another grid before the post ran; the window pointer tells
        // them apart.
        if (!w || w->grid != g) return;
        // Cleared before the command runs, so that a selection made from then on queues a post of
        // its own.
        w->selection_pending = false;
        GridSelection s;
        s.areas = 0;
        std::set<std::pair<int, int>> cells;
        // Starting values beyond reach: any real row is below 1 << 30 and at least 1, so the first
        // block replaces all four bounds.
        s.top = s.left = 1 << 30;
        s.bottom = s.right = 0;
        // Each selected block is one area, and the bounds enclose them all. Rows 1 to 2 of column
        // 1 together with the cell in row 5, column 3 give two areas, top 1, bottom 5, left 1 and
        // right 3.
        for (const wxGridBlockCoords &b : g->GetSelectedBlocks()) {
            ++s.areas;
            s.top = std::min(s.top, b.GetTopRow() + 1);
            s.bottom = std::max(s.bottom, b.GetBottomRow() + 1);
            s.left = std::min(s.left, b.GetLeftCol() + 1);
            s.right = std::max(s.right, b.GetRightCol() + 1);
            // The set orders the cells by row, then column, and keeps a cell shared by overlapping
            // blocks once.
            for (int r = b.GetTopRow(); r <= b.GetBottomRow(); ++r)
                for (int c = b.GetLeftCol(); c <= b.GetRightCol(); ++c) cells.insert({r + 1, c + 1});
        }
        if (s.areas == 0) {
            // Nothing selected beyond the cursor: the cursor's cell.
            const int row = g->GetGridCursorRow(), column = g->GetGridCursorCol();
            // A grid without a cursor cell, such as one without rows, posts nothing.
            if (row < 0 || column < 0) return;
            s.areas = 1;
            s.top = s.bottom = row + 1;
            s.left = s.right = column + 1;
        } else if (s.areas > 1) {
            // Only several areas need their cells listed; one area is told fully by its bounds.
            s.cells.assign(cells.begin(), cells.end());
        }
        GuiEvent ev;
        // The separators are read from the settings at each post, so a changed setting holds from
        // the next selection on.
        if (!w->model.selection_event(s, separator_of("GRIDVIEW_CELL_SEPARATOR", ','),
                                      separator_of("GRIDVIEW_LINE_SEPARATOR", ';'), &ev))
            return;
        ev.mn = w->panel;
        ev.bn = std::abs(w->id);
        shell_post_gui_event(ev);
        shell_execute_text("");
    });
}

void WxPanelGrids::show_cell(View &v, int row, int column) {
    // Callers may already be quiet; the counts add up.
    Quiet q(&v.quiet);
    wxGrid *g = v.grid;
    const GridColumn &c = v.model.column(column);
    const GridCell &cell = v.model.cell(row, column);
    const int r = row - 1, k = column - 1;
    switch (c.kind) {
    // The bool renderer of a check column shows "1" as checked and an empty text as not. A
    // three-state column keeps the text renderer, hence the bracketed marks: 1 gives "[x]", 0
    // gives "[-]", other states "[ ]".
    case kGridCheck: g->SetCellValue(r, k, cell.check == 1 ? "1" : ""); break;
    case kGridThreeState:
        g->SetCellValue(r, k, cell.check == 1 ? "[x]" : cell.check == 0 ? "[-]" : "[ ]");
        break;
    // The picture is drawn by the renderer that set_cell installs, so there is no text to write.
    case kGridPicture: break;
    default: g->SetCellValue(r, k, wxString::FromUTF8(v.model.cell_text(row, column))); break;
    }
}

void WxPanelGrids::add_column(int id, int column, const std::string &title, int type, int size, int read_only,
                              int align) {
    View *v = view(id);
    if (!v) return;
    Quiet q(&v->quiet);
    GridColumn c;
    // A type below 1 stands for a text column.
    c.kind = type >= 1 ? type : kGridText;
    c.read_only = read_only != 0;
    c.align = align;
    c.title = title;
    // The model decides where the column goes and returns that place, counted from one. The window
    // must use the returned place and not the one asked for, or the two would drift apart.
    const int at = v->model.insert_column(column, c);
    wxGrid *g = v->grid;
    g->InsertCols(at - 1, 1);
    g->SetColLabelValue(at - 1, wxString::FromUTF8(title));
    auto *attr = new wxGridCellAttr;
    attr->SetAlignment(wx_align(align), wxALIGN_CENTRE);
    // Check cells change at a click, never through a text editor.
    if (c.read_only || c.kind == kGridCheck || c.kind == kGridThreeState) attr->SetReadOnly(true);
    if (c.kind == kGridCheck) attr->SetRenderer(new wxGridCellBoolRenderer);
    // The grid takes over the attribute, so it is not deleted here.
    g->SetColAttr(at - 1, attr);
    // Rows that exist already get their cells of the new column shown.
    for (int r = 1; r <= v->model.rows(); ++r) show_cell(*v, r, at);
    // fitted runs parallel to the columns, so its entry goes in at the same place; set_cell
    // indexes it by column.
    v->fitted.insert(v->fitted.begin() + (at - 1), size < 1);
    if (size < 1) g->AutoSizeColumn(at - 1, false);
    else g->SetColSize(at - 1, size);
}

void WxPanelGrids::add_row(int id, int row, const std::string &title, int no_header, int size) {
    View *v = view(id);
    if (!v) return;
    Quiet q(&v->quiet);
    GridRow r;
    // A row asked for without a header shows no title beside it.
    r.title = no_header == 1 ? std::string() : title;
    r.height = size;
    // As with columns, the returned place is the one that holds for the window.
    const int at = v->model.insert_row(row, r);
    wxGrid *g = v->grid;
    g->InsertRows(at - 1, 1);
    g->SetRowLabelValue(at - 1, wxString::FromUTF8(r.title));
    // A row asked for without a height keeps the toolkit's, raised to the
    // font's.
    g->SetRowSize(at - 1, v->model.row_height(size > 0 ? size : g->GetDefaultRowSize()));
    for (int c = 1; c <= v->model.columns(); ++c) show_cell(*v, at, c);
    // The title column is measured again, as the new title may be wider than those before.
    g->SetRowLabelSize(wxGRID_AUTOSIZE);
}

void WxPanelGrids::delete_column(int id, int column) {
    View *v = view(id);
    if (!v) return;
    Quiet q(&v->quiet);
    // Read before the model deletes: for -1, which removes every column, the window still needs
    // the old number.
    const int count = v->model.columns();
    // The model judges the column number first; when it refuses, neither the window nor fitted is
    // touched.
    if (!v->model.delete_column(column)) {
        vel_printf("(E) Grid %d has no column %d.\n", id, column);
        return;
    }
    if (column == -1) {
        v->grid->DeleteCols(0, count);
        v->fitted.clear();
    } else {
        v->grid->DeleteCols(column - 1, 1);
        v->fitted.erase(v->fitted.begin() + (column - 1));
    }
}

void WxPanelGrids::delete_row(int id, int row) {
    View *v = view(id);
    if (!v) return;
    Quiet q(&v->quiet);
    // The old number of rows, needed for -1 once the model has dropped them.
    const int count = v->model.rows();
    if (!v->model.delete_row(row)) {
        vel_printf("(E) Grid %d has no row %d.\n", id, row);
        return;
    }
    if (row == -1) v->grid->DeleteRows(0, count);
    else v->grid->DeleteRows(row - 1, 1);
}

void WxPanelGrids::remove(int id) {
    View *v = view(id);
    // The window's end takes the entry and gives its id back.
    if (v) v->grid->Destroy();
}

std::string WxPanelGrids::cell(int id, int column, int row, char cell_separator, char line_separator) const {
    View *v = view(id);
    // read_back takes the column before the row, the reverse of the model's other cell calls here.
    return v ? v->model.read_back(column, row, cell_separator, line_separator) : std::string();
}

void WxPanelGrids::set_cell(int id, int column, int row, const std::string &text,
                            const std::vector<std::string> &options) {
    View *v = view(id);
    if (!v) return;
    if (!v->model.has_cell(row, column)) {
        vel_printf("(E) Grid %d has no cell in column %d, row %d.\n", id, column, row);
        return;
    }
    const GridColumn &c = v->model.column(column);
    if (c.kind == kGridPicture) {
        // The picture is read first: a file that cannot be read leaves the
        // cell as it was.
        std::string name = text;
        name.erase(0, name.find_first_not_of(" \t"));
        // Blanks around the name are cut: " a.bmp " becomes "a.bmp". A text of blanks alone ends
        // as an empty name, because npos + 1 wraps to 0.
        name.erase(name.find_last_not_of(" \t") + 1);
        // The part after the first "#" is used as the path as it stands; a name without "#" is
        // first turned into a host path.
        const size_t hash = name.find('#');
        const std::string file = hash == std::string::npos ? velko::layer_host_path(name) : name.substr(hash + 1);
        const wxBitmap picture = load_bar_image(file, 0, 0, false);
        if (!picture.IsOk()) return;
        v->model.set_value(row, column, text, options);
        Quiet q(&v->quiet);
        // The grid takes over the renderer.
        v->grid->SetCellRenderer(row - 1, column - 1, new PictureRenderer(picture));
        // The row only grows: a picture 40 high needs 44, so a row of 20 becomes 44 and one of 60
        // stays.
        v->grid->SetRowSize(row - 1, std::max(v->grid->GetRowSize(row - 1), picture.GetHeight() + 4));
        v->grid->Refresh();
        return;
    }
    v->model.set_value(row, column, text, options);
    if (c.kind == kGridCombo) {
        wxArrayString items;
        // The choices are read from the model after set_value, so the editor offers what the model
        // kept and not the raw options.
        for (const std::string &i : v->model.cell(row, column).items) items.Add(wxString::FromUTF8(i));
        Quiet q(&v->quiet);
        v->grid->SetCellEditor(row - 1, column - 1, new wxGridCellChoiceEditor(items));
    }
    show_cell(*v, row, column);
    // Only a column added without a width follows its contents; a width that was given stays.
    if (v->fitted[size_t(column - 1)]) {
        Quiet q(&v->quiet);
        v->grid->AutoSizeColumn(column - 1, false);
    }
    v->grid->Refresh();
}

WxPanelGrids &wx_panel_grids() {
    // Lives to the process's end, as the panel shell does.
    static WxPanelGrids *const grids = new WxPanelGrids;
    return *grids;
}
