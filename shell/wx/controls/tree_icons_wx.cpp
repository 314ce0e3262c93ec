// Node icons of panel trees.
#include "shell/wx/controls/tree_icons_wx.h"

#include <wx/imaglist.h>
#include <wx/treectrl.h>

#include "shell/core/controls/tree_icon_rules.h"
#include "shell/wx/controls/bar_images.h"

namespace {

// Side of the list's images when the first picture does not load.
constexpr int kIconSide = 16;

// The list holds images of one size: others are scaled to it.
wxBitmap fitted(const wxBitmap &b, const wxSize &size) {
    // A picture that did not load becomes a fully transparent image, so the caller still gets an
    // index for it.
    if (!b.IsOk()) {
        wxImage empty(size.x, size.y);
        empty.InitAlpha();
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) empty.SetAlpha(x, y, 0);
        return wxBitmap(empty);
    }
    if (b.GetSize() == size) return b;
    wxImage image = b.ConvertToImage();
    image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}

}  // namespace

// Without cached the file is read again and appended as a new image; earlier images stay in the
// list, so nodes already using their indexes keep their look.
int TreeIcons::add(const std::string &file, bool cached) {
    if (cached) {
        const auto at = cache_.find(file);
        if (at != cache_.end()) return at->second;
    }
    const wxBitmap picture = load_bar_image(file, 0, 0, false);
    wxImageList *list = tree_->GetImageList();
    if (!list) {
        const wxSize size = picture.IsOk() ? picture.GetSize() : wxSize(kIconSide, kIconSide);
        // The first picture fixes the list's size, so a 24 x 24 picture makes a 24 x 24 list.
        // AssignImageList hands the list to the tree, which deletes it.
        tree_->AssignImageList(new wxImageList(size.x, size.y, true));
        list = tree_->GetImageList();
    }
    int width = kIconSide, height = kIconSide;
    list->GetSize(0, width, height);
    const int index = list->Add(fitted(picture, wxSize(width, height)));
    // Stored even when cached is false, so later cached calls get the newest image.
    cache_[file] = index;
    return index;
}

void TreeIcons::apply(const wxTreeItemId &item, const std::string &spec, bool cached) {
    if (spec.empty() || !item.IsOk()) return;
    const TreeIconNames names = tree_icon_names(spec);
    const int collapsed = add(names.collapsed, cached);
    // Equal names share one index, which saves a second load when cached is false.
    const int expanded = names.expanded == names.collapsed ? collapsed : add(names.expanded, cached);
    // Selection does not change the picture; only expanding the node does.
    tree_->SetItemImage(item, collapsed, wxTreeItemIcon_Normal);
    tree_->SetItemImage(item, collapsed, wxTreeItemIcon_Selected);
    tree_->SetItemImage(item, expanded, wxTreeItemIcon_Expanded);
    tree_->SetItemImage(item, expanded, wxTreeItemIcon_SelectedExpanded);
    tree_->Refresh();
}
