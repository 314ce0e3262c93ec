// List box extents.
#include "shell/wx/controls/list_extent_wx.h"

#include <dlfcn.h>
#include <wx/listbox.h>

namespace {

// The tree view's column functions of the GTK library the toolkit runs
// on, looked up in the running program (the toolkit has loaded it).
struct ColumnCalls {
    void *(*get_column)(void *tree_view, int n) = nullptr;
    void (*set_min_width)(void *column, int width) = nullptr;
};

const ColumnCalls &calls() {
    static const ColumnCalls c = [] {
        ColumnCalls k;
        k.get_column = reinterpret_cast<void *(*)(void *, int)>(dlsym(RTLD_DEFAULT, "gtk_tree_view_get_column"));
        k.set_min_width =
            reinterpret_cast<void (*)(void *, int)>(dlsym(RTLD_DEFAULT, "gtk_tree_view_column_set_min_width"));
        return k;
    }();
    return c;
}

void *column_of(wxListBox *box) {
#ifdef __WXGTK__
    if (!box || !box->m_treeview || !calls().get_column) return nullptr;
    return calls().get_column(box->m_treeview, 0);
#else
    (void)box;
    return nullptr;
#endif
}

}  // namespace

bool set_list_box_extent(wxListBox *box, int pixels) {
    void *column = column_of(box);
    if (!column || !calls().set_min_width || pixels < 0) return false;
    calls().set_min_width(column, pixels);
    return true;
}
