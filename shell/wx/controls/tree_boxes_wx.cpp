// Expand boxes of panel trees.
#include "shell/wx/controls/tree_boxes_wx.h"

#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/treectrl.h>

#include "shell/wx/controls/bar_images.h"

namespace {

wxBitmap drawn(TreeBoxLook look, TreeBoxState state) {
    const std::vector<std::uint32_t> pixels = tree_box_pixels(look, state);
    wxImage image(kTreeBoxSide, kTreeBoxSide);
    image.InitAlpha();
    for (int y = 0; y < kTreeBoxSide; ++y)
        for (int x = 0; x < kTreeBoxSide; ++x) {
            const std::uint32_t p = pixels[size_t(y * kTreeBoxSide + x)];
            image.SetRGB(x, y, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
            image.SetAlpha(x, y, (p >> 24) & 0xFF);
        }
    return wxBitmap(image);
}

// The image of a state: the BITMAP look's file when it reads, else the
// drawn box (a file's picture is scaled to the first readable file's size).
wxBitmap box_image(const TreeBoxStyle &style, TreeBoxState state, wxSize &size) {
    if (style.look == TreeBoxLook::kBitmap && !style.images[state].empty()) {
        const wxBitmap b = load_bar_image(style.images[state], size.x, size.y, false);
        if (b.IsOk()) {
            size = b.GetSize();
            return b;
        }
    }
    wxBitmap b = drawn(style.look, state);
    if (size.x > 0 && size != b.GetSize()) {
        wxImage i = b.ConvertToImage();
        i.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
        return wxBitmap(i);
    }
    return b;
}

}  // namespace

TreeBoxes::TreeBoxes(wxTreeCtrl *tree, const TreeBoxStyle &style) : tree_(tree) {
    wxSize size(0, 0);
    // The first readable file fixes the size of all four.
    if (style.look == TreeBoxLook::kBitmap)
        for (const std::string &file : style.images) {
            const wxBitmap b = load_bar_image(file, 0, 0, false);
            if (b.IsOk()) {
                size = b.GetSize();
                break;
            }
        }
    const wxBitmap collapsed = box_image(style, kBoxCollapsed, size);
    if (size.x <= 0) size = collapsed.GetSize();
    const wxBitmap expanded = box_image(style, kBoxExpanded, size);
    over_[0] = box_image(style, kBoxCollapsedHover, size);
    over_[1] = box_image(style, kBoxExpandedHover, size);
    // The tree's slots: normal, selected, expanded, selected and expanded.
    auto *list = new wxImageList(size.x, size.y, true);
    list->Add(collapsed);
    list->Add(collapsed);
    list->Add(expanded);
    list->Add(expanded);
    tree_->AssignButtonsImageList(list);
    tree_->Bind(wxEVT_MOTION, [this](wxMouseEvent &e) {
        int flags = 0;
        const wxTreeItemId item = tree_->HitTest(e.GetPosition(), flags);
        hover(item.IsOk() && (flags & wxTREE_HITTEST_ONITEMBUTTON) ? item : wxTreeItemId());
        e.Skip();
    });
    tree_->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent &e) {
        hover(wxTreeItemId());
        e.Skip();
    });
    // A node going away must not stay the hovered one.
    tree_->Bind(wxEVT_TREE_DELETE_ITEM, [this](wxTreeEvent &e) {
        if (e.GetItem() == hovered_) hovered_ = wxTreeItemId();
        e.Skip();
    });
    tree_->Bind(wxEVT_PAINT, &TreeBoxes::paint, this);
}

wxPoint TreeBoxes::box_centre(const wxTreeItemId &item) const {
    wxRect row;
    if (!item.IsOk() || !tree_->GetBoundingRect(item, row, false)) return wxPoint(-1, -1);
    // The box sits one indent per level in from the left (the hidden root
    // is level 0), scrolled as the rows are.
    int level = 0;
    for (wxTreeItemId up = tree_->GetItemParent(item); up.IsOk(); up = tree_->GetItemParent(up)) ++level;
    int x = 0, y = 0;
    tree_->CalcScrolledPosition(level * int(tree_->GetIndent()), 0, &x, &y);
    return wxPoint(x, row.y + row.height / 2);
}

void TreeBoxes::hover(const wxTreeItemId &item) {
    if (item == hovered_) return;
    hovered_ = item;
    tree_->Refresh();
}

void TreeBoxes::paint(wxPaintEvent &e) {
    tree_->wxGenericTreeCtrl::OnPaint(e);
    if (!hovered_.IsOk() || !tree_->ItemHasChildren(hovered_) || !tree_->IsVisible(hovered_)) return;
    const wxBitmap &b = over_[tree_->IsExpanded(hovered_) ? 1 : 0];
    const wxPoint c = box_centre(hovered_);
    wxPaintDC dc(tree_);
    dc.DrawBitmap(b, c.x - b.GetWidth() / 2, c.y - b.GetHeight() / 2, true);
}
