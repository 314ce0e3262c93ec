// Panel tree views on the toolkit's tree control.
#include "shell/wx/panels/panel_trees_wx.h"
#include "shell/wx/panels/panel_trees_wx_internal.h"

#include <wx/app.h>
#include <wx/dataobj.h>
#include <wx/dnd.h>
#include <wx/settings.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "shell/core/controls/control_events.h"
#include "shell/core/gui_event.h"
#include "shell/core/text/line_roads.h"
#include "shell/core/controls/tree_rules.h"
#include "shell/wx/controls/tree_boxes_wx.h"
#include "shell/wx/controls/tree_icons_wx.h"

namespace {

// A tree's handle is its window pointer as an integer. The map of trees is keyed by it, so every
// later call must pass the handle of the window that create returned.
WindowHandle handle_of(const wxWindow *w) { return WindowHandle(reinterpret_cast<std::uintptr_t>(w)); }

std::string setting_of(const char *name) { return setting_text_or(name, "", kSettingValueMax); }

}  // namespace

// Builds the window and its record together, then files the record under the window's handle. The
// core is kept as a bare pointer and read whenever a node's event is posted, so it must outlive
// the tree.
wxWindow *WxPanelTrees::create(const ControlRequest &r, wxWindow *parent, const ControlCore *core) {
    auto t = std::make_unique<Tree>();
    t->core = core;
    t->switches = tree_switches(setting_of);
    long style = wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_SINGLE | wxBORDER_THEME;
    style |= t->switches.lines ? wxTR_LINES_AT_ROOT : wxTR_NO_LINES;
    // A width or height of zero or less becomes one pixel.
    auto *w = new wxTreeCtrl(parent, wxID_ANY, wxPoint(r.x, r.y), wxSize(std::max(r.width, 1), std::max(r.height, 1)),
                             style);
    t->tree = w;
    t->icons = std::make_unique<TreeIcons>(w);
    t->boxes = std::make_unique<TreeBoxes>(w, tree_box_style(setting_of));
    {
        ++t->quiet;
        // The root is hidden and serves only as parent of the top-level nodes. It gets no node
        // number, so node_of gives null for it.
        w->AddRoot("");
        --t->quiet;
    }
    // Equal colours give black on white.
    if (r.colours_given && r.text_rgb != r.back_rgb) {
        // Colours are packed with red in the high byte: 0xFF8000 gives red 255, green 128, blue 0.
        w->SetForegroundColour(wxColour((r.text_rgb >> 16) & 0xFF, (r.text_rgb >> 8) & 0xFF, r.text_rgb & 0xFF));
        w->SetBackgroundColour(wxColour((r.back_rgb >> 16) & 0xFF, (r.back_rgb >> 8) & 0xFF, r.back_rgb & 0xFF));
    }
    // The handlers hold the record's bare address. Moving the unique_ptr into the map later does
    // not move the record, so the address holds until the entry is erased.
    Tree *tp = t.get();
    w->Bind(wxEVT_LEFT_DOWN, [tp](wxMouseEvent &e) {
        tp->right_marker = false;
        e.Skip();
    });
    // A disabled node cannot be chosen by the user.
    w->Bind(wxEVT_TREE_SEL_CHANGING, [tp](wxTreeEvent &e) {
        const Tree::Node *n = tp->node_of(e.GetItem());
        // While quiet is above zero the program itself is selecting, and even a disabled node may
        // be selected.
        if (!tp->quiet && n && !n->enabled) e.Veto();
        else e.Skip();
    });
    w->Bind(wxEVT_TREE_SEL_CHANGED, [tp](wxTreeEvent &e) {
        if (tp->quiet || tp->right_marker) return;
        if (Tree::Node *n = tp->node_of(e.GetItem())) tp->post(*n, true);
    });
    // A right click posts the node's event without choosing it; the node's
    // menu opens when the switch allows it.
    w->Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, [tp](wxTreeEvent &e) {
        // Set before the checks, so that a selection change following the right click posts
        // nothing, even on a disabled node. The next left press clears it.
        tp->right_marker = true;
        Tree::Node *n = tp->node_of(e.GetItem());
        if (!n || !n->enabled) return;
        tp->post(*n, false);
        if (tp->switches.right_click && !n->record.menu.empty()) {
            // The menu text is copied because the node may be gone when the call runs. It is
            // queued after the node's event, which therefore goes out first.
            const std::string menu = n->record.menu;
            wxTheApp->CallAfter([menu] { shell_run_menu_item(menu.c_str()); });
        }
    });
    // The node under the pointer as the drag starts gives its drag text.
    w->Bind(wxEVT_TREE_BEGIN_DRAG, [tp](wxTreeEvent &e) {
        if (!tp->switches.drag) return;
        Tree::Node *n = tp->node_of(e.GetItem());
        if (!n || !n->enabled || n->record.drag_drop.empty()) return;
        if (n->record.drag_drop.size() > kTreeDragTextMax) {
            vel_printf("(E) The drag text of node %d is longer than %d characters.\n", n->record.number,
                       int(kTreeDragTextMax));
            return;
        }
        wxFileDataObject data;
        data.AddFile(wxString::FromUTF8(n->record.drag_drop));
        wxDropSource source(data, tp->tree);
        tree_drag_started();
        // This returns only when the drag is over, so the started and ended calls enclose the
        // whole of it.
        source.DoDragDrop(wxDrag_AllowMove);
        tree_drag_ended();
    });
    const WindowHandle key = handle_of(w);
    w->Bind(wxEVT_DESTROY, [this, key, w](wxWindowDestroyEvent &e) {
        e.Skip();
        // Destroy events of child windows travel up to this handler too; only the tree's own may
        // erase the record.
        if (e.GetEventObject() == w) trees_.erase(key);
    });
    trees_[key] = std::move(t);
    return w;
}

// Parents must be added before their children, since the place in the tree is settled here. An
// unknown tree is ignored.
void WxPanelTrees::add(WindowHandle tree, const TreeNodeRecord &node) {
    const auto it = trees_.find(tree);
    if (it == trees_.end()) return;
    Tree &t = *it->second;
    if (t.nodes.count(node.number)) return;  // a number it holds already
    const auto parent = node.parent != 0 ? t.nodes.find(node.parent) : t.nodes.end();
    // A parent the tree does not hold makes a top-level node.
    const bool top = parent == t.nodes.end();
    Tree::Node n;
    n.record = node;
    n.label = tree_label(node.label, top, t.switches);
    // The path grows from the parent's stored path, so no walk up the tree is needed.
    n.path = (top ? std::string() : parent->second.path) + tree_path({n.label.shown}, t.switches.separator);
    ++t.quiet;
    n.item = t.tree->AppendItem(top ? t.tree->GetRootItem() : parent->second.item, wxString::FromUTF8(n.label.shown));
    if (!top) t.tree->Expand(parent->second.item);
    --t.quiet;
    // Control events carry only the item; this entry leads node_of back to the number.
    t.numbers[n.item.GetID()] = node.number;
    t.icons->apply(n.item, node.icon, true);
    t.nodes[node.number] = n;
}

void WxPanelTrees::remove(WindowHandle tree, int number) {
    const auto it = trees_.find(tree);
    if (it == trees_.end()) return;
    Tree &t = *it->second;
    const auto n = t.nodes.find(number);
    if (n == t.nodes.end()) return;
    // Copied, because the loop erases the node's record before the item is deleted.
    const wxTreeItemId gone = n->second.item;
    // Depth first: the nodes under it leave the maps with it.
    std::vector<wxTreeItemId> stack{gone};
    // The maps are cleared while the items still exist, as their children can't be listed after
    // the deletion. With 2 and 3 under 1, the order is 1, 3, 2.
    while (!stack.empty()) {
        const wxTreeItemId item = stack.back();
        stack.pop_back();
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = t.tree->GetFirstChild(item, cookie); c.IsOk(); c = t.tree->GetNextChild(item, cookie))
            stack.push_back(c);
        const auto num = t.numbers.find(item.GetID());
        if (num != t.numbers.end()) {
            t.nodes.erase(num->second);
            t.numbers.erase(num);
        }
    }
    // Deleting the selected item can make the control select another, which must not count as the
    // user's choice.
    ++t.quiet;
    t.tree->Delete(gone);
    --t.quiet;
}

// Returns the node's number, or 0 when nothing matches or the tree is unknown.
int WxPanelTrees::find(WindowHandle tree, int mode, const std::string &key) const {
    const auto it = trees_.find(tree);
    if (it == trees_.end()) return 0;
    const Tree &t = *it->second;
    if (mode == kTreeByNumber) {
        const int number = std::atoi(key.c_str());
        return t.nodes.count(number) ? number : 0;
    }
    // The map runs in ascending number, so of several nodes with the same UID or path the lowest
    // number wins.
    for (const auto &n : t.nodes) {
        if (mode == kTreeByUid && n.second.record.uid == key) return n.first;
        if (mode == kTreeByPath && n.second.path == key) return n.first;
    }
    return 0;
}

void WxPanelTrees::set(WindowHandle tree, int number, TreeAttribute attribute, const std::string &value) {
    const auto it = trees_.find(tree);
    if (it == trees_.end()) return;
    Tree &t = *it->second;
    const auto n = t.nodes.find(number);
    if (n == t.nodes.end()) return;
    Tree::Node &node = n->second;
    switch (attribute) {
    case kTreeLabel: {
        const std::string shown = tree_cut(value, t.switches);
        // A label that is empty after the cut changes nothing. Otherwise the control shows the cut
        // text while the value keeps the full one.
        if (shown.empty()) return;
        t.tree->SetItemText(node.item, wxString::FromUTF8(shown));
        node.label.shown = shown;
        node.label.value = value;
        break;
    }
    case kTreeAction:
        if (!value.empty()) node.record.command = value;
        break;
    case kTreeDragDrop:
        if (!value.empty()) node.record.drag_drop = value;
        break;
    // Unlike the command and drag text, the menu may be emptied; a right click then opens none.
    case kTreeMenu: node.record.menu = value; break;
    case kTreeImage:
        if (value.empty()) break;
        node.record.icon = value;
        t.icons->apply(node.item, value, false);
        break;
    }
}

void WxPanelTrees::select(WindowHandle tree, int number, bool quiet) {
    const auto it = trees_.find(tree);
    if (it == trees_.end()) return;
    Tree &t = *it->second;
    const auto n = t.nodes.find(number);
    if (n == t.nodes.end()) return;
    const wxTreeItemId item = n->second.item;
    ++t.quiet;
    if (t.tree->ItemHasChildren(item)) t.tree->Toggle(item);
    // Stops below the hidden root, which cannot be expanded.
    for (wxTreeItemId up = t.tree->GetItemParent(item); up.IsOk() && up != t.tree->GetRootItem();
         up = t.tree->GetItemParent(up))
        if (!t.tree->IsExpanded(up)) t.tree->Expand(up);
    t.tree->SelectItem(item);
    --t.quiet;
    t.tree->EnsureVisible(item);
    // The selection above was quiet, so the event is posted here, once, even if the node was
    // selected already.
    if (!quiet) t.post(n->second, true);
}

void WxPanelTrees::enable(WindowHandle tree, int number, bool on) {
    const auto it = trees_.find(tree);
    if (it == trees_.end()) return;
    Tree &t = *it->second;
    if (!t.nodes.count(number)) return;
    // Enabling restores the tree's own text colour, including one given at creation.
    const wxColour shown = on ? t.tree->GetForegroundColour() : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    std::vector<wxTreeItemId> stack{t.nodes[number].item};
    while (!stack.empty()) {
        const wxTreeItemId item = stack.back();
        stack.pop_back();
        // The state is written to the whole branch, so enabling a node also enables those below it
        // that were disabled one by one.
        if (Tree::Node *n = t.node_of(item)) n->enabled = on;
        t.tree->SetItemTextColour(item, shown);
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = t.tree->GetFirstChild(item, cookie); c.IsOk(); c = t.tree->GetNextChild(item, cookie))
            stack.push_back(c);
    }
    t.tree->Refresh();
}

WxPanelTrees &wx_panel_trees() {
    // Never deleted, so the pointer held by the destroy handlers stays valid until the program
    // ends.
    static WxPanelTrees *const trees = new WxPanelTrees;
    return *trees;
}
