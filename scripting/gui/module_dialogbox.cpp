// The module DialogBox: the message box of NOTIFY, the prompt dialog, the
// font chooser of WINFONT and the file and folder dialogs of FILE and
// FOLDER, each through its statement's block, with the scripting timer
// stopped while the dialog is open. Without a screen the dialogs take an
// answer posted ahead, as the statements' dialogs do, or say that they
// cannot ask.
#include <cctype>
#include <string>

#include "commands/panel/dialog_statements.h"
#include "commands/panel/notify_polling.h"
#include "commands/panel/window_decorations.h"
#include "cmdlang/functions/value_hooks.h"
#include "gwin/input/event_store.h"
#include "gwin/shell_interface.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "scripting/gui/gui_methods.h"

namespace {

using script::int32_arg;
using script::text_arg;
using script::Text;

constexpr size_t kNotifyTitleMax = 131, kNotifyMessageMax = 1022;
constexpr size_t kFileTextMax = 132, kFolderTitleMax = 132, kFolderDescriptionMax = 1023;
// The event code of a box left with Cancel.
constexpr double kCancelCode = 9.0;
// No answer leaves the IF-result flag at this value, which no answer sets.
constexpr int kNoAnswer = 0x7ead;

bool same_word(const std::string &a, const char *b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

// The box kind of a type text; 0 for a text that names no kind. No type
// at all is the statement's own default box.
int notify_kind(const std::string &type) {
    static const char *const kTypes[] = {"ERR", "INF", "MES", "WAR", "QUE", "EXT", "XQUE", "XWAR"};
    if (type.empty()) return 2;
    for (int k = 0; k < 8; ++k)
        if (same_word(type, kTypes[k])) return k + 1;
    return 0;
}

PyObject *notify(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"type", "message", "title", "button", nullptr};
    Text type, message, title;
    int button = 1;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&:notify", const_cast<char **>(keyword_list), text_arg,
                                     &type, text_arg, &message, text_arg, &title, int32_arg, &button))
        return nullptr;
    const int kind = notify_kind(type.bytes);
    if (kind == 0) {
        vel_printf("(E) DialogBox.notify: %s is not a box type\n", type.bytes.c_str());
        return script::none();
    }
    if (!script::gui_text_ok(message, kNotifyMessageMax, "DialogBox.notify") ||
        !script::gui_text_ok(title, kNotifyTitleMax, "DialogBox.notify"))
        return script::none();
    script::ScriptTimerPause pause;
    notify_reset();
    // Kind 8 is none the box knows: it keeps the default kind.
    notify_set_kind(kind);
    notify_add_text(message.bytes.c_str());
    notify_set_title(title.bytes.c_str());
    notify_set_default_button(double(button));
    const int if_yes = kernel_flags().if_yes;
    kernel_flags().if_yes = kNoAnswer;
    notify_show();
    double vb = 0;
    gwin_polling_value(kPollVB, &vb);
    if (vb == kCancelCode) return PyLong_FromLong(-1);
    if (kernel_flags().if_yes == kNoAnswer) {
        kernel_flags().if_yes = if_yes;
        vel_printf("(E) DialogBox.notify: there is no screen to ask on and no answer was given\n");
        return script::none();
    }
    return PyLong_FromLong(ifyes_is_true() ? 1 : 0);
}

PyObject *prompt(PyObject *, PyObject *args) {
    Text text, default_answer;
    if (!PyArg_ParseTuple(args, "O&O&:prompt", text_arg, &text, text_arg, &default_answer)) return nullptr;
    std::string answer;
    int got = 0;
    {
        script::ScriptTimerPause pause;
        got = gwin_shell().prompt_dialog("", text.bytes, default_answer.bytes, &answer);
    }
    if (got == kCannotAsk) {
        vel_printf("(E) DialogBox.prompt: there is no screen to ask on and no answer was given\n");
        return script::none();
    }
    if (got != 1) answer.clear();
    return script::text_result(answer);
}

struct FileDialogArgs {
    Text title, dir, filter;
    int full = 0, tree = 1, collapse = 0, multi = 0;
};

PyObject *file_dialog(const FileDialogArgs &a, int kind, const char *method) {
    if (!script::gui_text_ok(a.title, kFileTextMax, method) || !script::gui_text_ok(a.dir, kFileTextMax, method) ||
        !script::gui_text_ok(a.filter, kFileTextMax, method))
        return script::none();
    script::ScriptTimerPause pause;
    file_dialog_reset();
    script::clear_exchange_text(script::kPathVariable);
    file_dialog_set_variable(script::kPathVariable, 0);
    FileDialogParams &p = file_dialog_params();
    file_dialog_set_text(&p.title, a.title.bytes.c_str());
    file_dialog_set_text(&p.folder, a.dir.bytes.c_str());
    file_dialog_set_text(&p.filter, a.filter.bytes.c_str());
    // A script is handed the dialog's answer whole, whatever full says.
    p.full = 1;
    p.kind = kind;
    if (a.tree > 0) p.tree = 1;
    if (a.collapse > 0) p.collapsed = 1;
    if (kind == 0 && a.multi > 0) p.kind = 2;
    file_dialog_apply();
    return script::exchange_text(script::kPathVariable);
}

PyObject *file_open(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"title", "dir", "filter", "full", "tree", "collapse", "multi", nullptr};
    FileDialogArgs a;
    a.dir.bytes = "-";
    a.filter.bytes = "*.*";
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&O&O&:fileOpen", const_cast<char **>(keyword_list),
                                     text_arg, &a.title, text_arg, &a.dir, text_arg, &a.filter, int32_arg, &a.full,
                                     int32_arg, &a.tree, int32_arg, &a.collapse, int32_arg, &a.multi))
        return nullptr;
    return file_dialog(a, 0, "DialogBox.fileOpen");
}

PyObject *file_save_as(PyObject *args, PyObject *keywords, const char *format, const char *method) {
    static const char *keyword_list[] = {"title", "dir", "filter", "full", "tree", "collapse", nullptr};
    FileDialogArgs a;
    a.dir.bytes = "-";
    a.filter.bytes = "*.*";
    if (!PyArg_ParseTupleAndKeywords(args, keywords, format, const_cast<char **>(keyword_list), text_arg, &a.title,
                                     text_arg, &a.dir, text_arg, &a.filter, int32_arg, &a.full, int32_arg, &a.tree,
                                     int32_arg, &a.collapse))
        return nullptr;
    return file_dialog(a, 1, method);
}

PyObject *file_save(PyObject *, PyObject *args, PyObject *keywords) {
    return file_save_as(args, keywords, "|O&O&O&O&O&O&:fileSave", "DialogBox.fileSave");
}

PyObject *file_save_as_method(PyObject *, PyObject *args, PyObject *keywords) {
    return file_save_as(args, keywords, "|O&O&O&O&O&O&:fileSaveAs", "DialogBox.fileSaveAs");
}

PyObject *font(PyObject *, PyObject *) {
    script::ScriptTimerPause pause;
    winfont_params_reset();
    winfont_params_apply();
    return script::none();
}

PyObject *folder(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"title", "message", nullptr};
    Text title, message;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&:folder", const_cast<char **>(keyword_list), text_arg,
                                     &title, text_arg, &message))
        return nullptr;
    if (!script::gui_text_ok(title, kFolderTitleMax, "DialogBox.folder") ||
        !script::gui_text_ok(message, kFolderDescriptionMax, "DialogBox.folder"))
        return script::none();
    script::ScriptTimerPause pause;
    folder_dialog_reset();
    script::clear_exchange_text(script::kPathVariable);
    folder_dialog_set_variable(script::kPathVariable, 0);
    file_dialog_set_text(&folder_dialog_params().title, title.bytes.c_str());
    folder_dialog_set_description(message.bytes.c_str());
    folder_dialog_apply();
    return script::exchange_text(script::kPathVariable);
}

const ScriptMethodImpl kMethods[] = {
    {"notify", script_routine(notify), METH_VARARGS | METH_KEYWORDS},
    {"prompt", prompt, METH_VARARGS},
    {"fileOpen", script_routine(file_open), METH_VARARGS | METH_KEYWORDS},
    {"fileSave", script_routine(file_save), METH_VARARGS | METH_KEYWORDS},
    {"fileSaveAs", script_routine(file_save_as_method), METH_VARARGS | METH_KEYWORDS},
    {"font", font, METH_VARARGS},
    {"folder", script_routine(folder), METH_VARARGS | METH_KEYWORDS},
};

}  // namespace

const ScriptMethodImpl *dialogbox_methods(int *count) {
    *count = int(sizeof kMethods / sizeof kMethods[0]);
    return kMethods;
}
