// Pictures beside menu entries (shell/wx/controls/menu_pictures_wx.h).
#include "shell/wx/controls/menu_pictures_wx.h"

#include <dlfcn.h>

#include <wx/menu.h>

void show_menu_item_picture(wxMenuItem *entry) {
    // Looked up at run time: the toolkit port is the only user of GTK here.
    using Show = void (*)(void *, int);
    static const Show show = reinterpret_cast<Show>(dlsym(RTLD_DEFAULT, "gtk_image_menu_item_set_always_show_image"));
    if (show && entry && entry->GetMenuItem()) show(entry->GetMenuItem(), 1);
}

void show_menu_pictures(wxMenu *menu, wxWindow *window) {
    menu->SetupBitmaps(window);
    for (wxMenuItem *entry : menu->GetMenuItems()) {
        if (entry->GetBitmap().IsOk()) show_menu_item_picture(entry);
        if (entry->GetSubMenu()) show_menu_pictures(entry->GetSubMenu(), window);
    }
}
