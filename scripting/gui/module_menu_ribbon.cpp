// The modules Menu and Ribbon: the menu bar of BAR, popup menus of POPUP,
// FREEZE and UNFREEZE of menu entries, and the ribbon of RIBBON with the
// gallery of its application button.
#include "commands/panel/control_statements.h"
#include "commands/panel/dialog_statements.h"
#include "commands/panel/menu_bar.h"
#include "commands/panel/window_decorations.h"
#include "scripting/gui/gui_methods.h"

namespace {

using script::int32_arg;
using script::text_arg;
using script::Text;

// The longest names and texts the menu and ribbon statements keep.
constexpr size_t kNameMax = 131, kGalleryTitleMax = 132, kGalleryLineMax = 511, kGalleryActionMax = 131;

PyObject *menu_create(PyObject *, PyObject *args) {
    Text name;
    if (!PyArg_ParseTuple(args, "O&:create", text_arg, &name)) return nullptr;
    if (!script::gui_text_ok(name, kNameMax, "Menu.create")) return script::none();
    menubar_load(name.bytes.c_str());
    return script::none();
}

PyObject *menu_destroy(PyObject *, PyObject *) {
    menubar_off();
    return script::none();
}

PyObject *popup(PyObject *, PyObject *args) {
    Text name;
    if (!PyArg_ParseTuple(args, "O&:popup", text_arg, &name)) return nullptr;
    if (!script::gui_text_ok(name, kNameMax, "Menu.popup")) return script::none();
    popup_apply(name.bytes.c_str(), 1);
    return script::none();
}

// An entry of 0 or less leaves the block's -1: every entry of the menu.
PyObject *menu_freeze_run(PyObject *args, const char *format, int freeze) {
    int menu = 0, entry = 0;
    if (!PyArg_ParseTuple(args, format, int32_arg, &menu, int32_arg, &entry)) return nullptr;
    freeze_params_reset();
    freeze_params_set_panel(menu);
    if (entry > 0) freeze_params_set_button(entry);
    freeze_params().menubar = 1;
    freeze_apply(freeze);
    return script::none();
}

// Every entry of the menus and every button of every panel.
PyObject *menu_freeze_all(int freeze) {
    freeze_params_reset();
    freeze_params().menubar = 1;
    freeze_params().all = 1;
    freeze_apply(freeze);
    return script::none();
}

PyObject *menu_freeze(PyObject *, PyObject *a) { return menu_freeze_run(a, "O&O&:freeze", 1); }
PyObject *menu_unfreeze(PyObject *, PyObject *a) { return menu_freeze_run(a, "O&O&:unfreeze", 0); }
PyObject *menu_freeze_every(PyObject *, PyObject *) { return menu_freeze_all(1); }
PyObject *menu_unfreeze_every(PyObject *, PyObject *) { return menu_freeze_all(0); }

const ScriptMethodImpl kMenuMethods[] = {
    {"create", menu_create, METH_VARARGS},
    {"destroy", menu_destroy, METH_VARARGS},
    {"popup", popup, METH_VARARGS},
    {"freeze", menu_freeze, METH_VARARGS},
    {"freezeAll", menu_freeze_every, METH_VARARGS},
    {"unfreeze", menu_unfreeze, METH_VARARGS},
    {"unfreezeAll", menu_unfreeze_every, METH_VARARGS},
};

PyObject *ribbon_create(PyObject *, PyObject *args) {
    Text name;
    if (!PyArg_ParseTuple(args, "O&:create", text_arg, &name)) return nullptr;
    if (!script::gui_text_ok(name, kNameMax, "Ribbon.create")) return script::none();
    ribbon_params_reset();
    ribbon_params().request.file = name.bytes;
    ribbon_params_apply();
    return script::none();
}

PyObject *ribbon_destroy(PyObject *, PyObject *) {
    ribbon_params_reset();
    ribbon_params_set_operation(1);
    ribbon_params_apply();
    return script::none();
}

// The gallery edits: the block is reset and the gallery chosen before the
// arguments are read, and the statement runs even when they do not parse,
// so that its own "Bad command parameters" line reports the call; the
// parse error is then raised.
template <typename Store>
PyObject *gallery_edit(bool parsed, Store store) {
    if (parsed && !store()) return script::none();
    ribbon_params_apply();
    return parsed ? script::none() : nullptr;
}

void gallery_begin() {
    ribbon_params_reset();
    ribbon_params().gallery = 1;
}

PyObject *set_gallery_title(PyObject *, PyObject *args) {
    gallery_begin();
    Text title;
    const bool parsed = PyArg_ParseTuple(args, "O&:setGalleryTitle", text_arg, &title) != 0;
    return gallery_edit(parsed, [&] {
        if (!script::gui_text_ok(title, kGalleryTitleMax, "Ribbon.setGalleryTitle")) return false;
        ribbon_params_set_gallery_text(3, title.bytes.c_str());
        return true;
    });
}

PyObject *set_gallery_size(PyObject *, PyObject *args) {
    gallery_begin();
    int size = 0;
    const bool parsed = PyArg_ParseTuple(args, "O&:setGallerySize", int32_arg, &size) != 0;
    return gallery_edit(parsed, [&] {
        ribbon_params().request.size = size;
        ribbon_params_set_operation(5);
        return true;
    });
}

// The action is a command the gallery line runs when it is chosen: it is
// stored as the line's data here.
PyObject *add_gallery_line(PyObject *, PyObject *args) {
    gallery_begin();
    Text text, action;
    const bool parsed = PyArg_ParseTuple(args, "O&O&:addGalleryLine", text_arg, &text, text_arg, &action) != 0;
    return gallery_edit(parsed, [&] {
        if (!script::gui_text_ok(text, kGalleryLineMax, "Ribbon.addGalleryLine") ||
            !script::gui_text_ok(action, kGalleryActionMax, "Ribbon.addGalleryLine"))
            return false;
        ribbon_params_set_gallery_text(2, text.bytes.c_str());
        ribbon_params_set_action(action.bytes.c_str());
        return true;
    });
}

PyObject *delete_gallery_line(PyObject *, PyObject *args) {
    gallery_begin();
    int line = 0;
    const bool parsed = PyArg_ParseTuple(args, "O&:deleteGalleryLine", int32_arg, &line) != 0;
    return gallery_edit(parsed, [&] {
        ribbon_params_set_delete(line);
        return true;
    });
}

const ScriptMethodImpl kRibbonMethods[] = {
    {"create", ribbon_create, METH_VARARGS},
    {"destroy", ribbon_destroy, METH_VARARGS},
    {"setGalleryTitle", set_gallery_title, METH_VARARGS},
    {"setGallerySize", set_gallery_size, METH_VARARGS},
    {"addGalleryLine", add_gallery_line, METH_VARARGS},
    {"deleteGalleryLine", delete_gallery_line, METH_VARARGS},
};

}  // namespace

const ScriptMethodImpl *menu_methods(int *count) {
    *count = int(sizeof kMenuMethods / sizeof kMenuMethods[0]);
    return kMenuMethods;
}

const ScriptMethodImpl *ribbon_methods(int *count) {
    *count = int(sizeof kRibbonMethods / sizeof kRibbonMethods[0]);
    return kRibbonMethods;
}
