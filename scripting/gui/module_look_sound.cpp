// The modules Look and Sound: the appearance of the main window (THEME,
// COMMAND, DIALOGUE, PREVIEW, SPLASH, SHAPE, WINFONT), the function keys
// (FUNKEY, KEYS) and the beep; and the SOUND statement's requests on the
// numbered sounds of the audio output.
#include <string>

#include "cmdlang/input/input_levels.h"
#include "commands/gui/sound_statement.h"
#include "commands/panel/function_keys.h"
#include "commands/panel/window_decorations.h"
#include "commands/settings/single_statements.h"
#include "gwin/terminal_services.h"
#include "scripting/gui/gui_methods.h"

namespace {

using script::int32_arg;
using script::text_arg;
using script::Text;

// These are the limits handed to script::gui_text_ok: kNameMax for file names, kFaceMax for the
// font's face and kSplashMax for the splash text.
constexpr size_t kNameMax = 131, kFaceMax = 31, kSplashMax = 131;
// A key's text and the pool's end both fit the pool of every key's texts.
constexpr size_t kKeyTextMax = kFunctionKeyPool - 1;

// The shared body of the methods with one integer. The format must hold a single "O&", and the
// name after its colon is the one Python shows in argument errors. run is a plain function
// pointer, so a lambda passed here cannot capture anything.
PyObject *one_number(PyObject *args, const char *format, void (*run)(int)) {
    int value = 0;
    if (!PyArg_ParseTuple(args, format, int32_arg, &value)) return nullptr;
    run(value);
    return script::none();
}

PyObject *theme(PyObject *, PyObject *a) { return one_number(a, "O&:theme", theme_apply); }

PyObject *command(PyObject *, PyObject *a) {
    return one_number(a, "O&:command", [](int on) {
        // Only 0 and 1 reach the statement. Another number is dropped without a message and the
        // call returns normally.
        if (on == 0 || on == 1) statement_command_window(on);
    });
}

// 1 the graphics window in front, 0 the message window.
PyObject *message(PyObject *, PyObject *a) {
    // Putting the graphics window in front means hiding the dialogue, so 1 maps to hide and 0 to
    // show; other numbers do nothing. The second argument is the place where message_lines passes
    // its line count.
    return one_number(a, "O&:message", [](int front) {
        if (front == 1) statement_dialogue(kDialogueHide, 0);
        else if (front == 0) statement_dialogue(kDialogueShow, 0);
    });
}

PyObject *message_lines(PyObject *, PyObject *a) {
    return one_number(a, "O&:messageLines", [](int lines) { statement_dialogue(kDialogueLines, lines); });
}

PyObject *preview(PyObject *, PyObject *args) {
    Text file;
    int width = 0, height = 0;
    if (!PyArg_ParseTuple(args, "O&O&O&:preview", text_arg, &file, int32_arg, &width, int32_arg, &height))
        return nullptr;
    if (!script::gui_text_ok(file, kNameMax, "Look.preview")) return script::none();
    // The request is a local object made for each call, so it needs no reset, unlike the shared
    // blocks behind font and the Sound methods.
    PreviewRequest request;
    request.file = file.bytes;
    request.width = width;
    request.height = height;
    statement_preview(request);
    return script::none();
}

PyObject *beep(PyObject *, PyObject *) {
    // The beep is passed on as a command line. The arguments are not parsed, so a call with some
    // is accepted and they are ignored.
    prs_eparser_batline("beep");
    return script::none();
}

// The text is the key's data: it runs only when the key is pressed.
PyObject *set_funkey_method(PyObject *, PyObject *args) {
    int key = 0;
    Text text;
    if (!PyArg_ParseTuple(args, "O&O&:setFunkey", int32_arg, &key, text_arg, &text)) return nullptr;
    // The limit follows the size of the key pool: a text may be at most kFunctionKeyPool - 1 long.
    // The key number is passed on as given.
    if (!script::gui_text_ok(text, kKeyTextMax, "Look.setFunkey")) return script::none();
    set_funkey(key, text.bytes.c_str());
    return script::none();
}

// The defined keys in key order, each under its place in that order (1, 2,
// ...), as a function-key file lists them; read from the key table, so no
// file is written and the message switches stay as they are. A key whose
// text ends its statement keeps its ";".
PyObject *get_funkeys(PyObject *, PyObject *) {
    // This function owns the dictionary until it returns it, so each later way out must either
    // return it or release it.
    PyObject *keys = PyDict_New();
    if (!keys) return nullptr;
    const int code = 3;
    int count = 0;
    // The answer is the highest key number the loop asks for. count starts at 0, so if the query
    // leaves it alone the result is an empty dictionary.
    GIF2_terminal_info(code, &count);
    long place = 0;
    for (int key = 1; key <= count; ++key) {
        // The buffer is static and reused for every key, so each text is copied into a std::string
        // before the next key is read.
        static char buffer[kFunctionKeyPool + 2];
        int length = 0, kind = 0, status = 0;
        GIF2_get_function_key(key, buffer, &length, &kind, 0, &status);
        // A key without text is skipped before place is raised. With texts on keys 1, 4 and 7
        // only, the result has the entries 1, 2 and 3, and the key numbers themselves are not in
        // it.
        if (length <= 0) continue;
        // The reported length decides how much is copied, not a closing zero byte.
        std::string text(buffer, size_t(length));
        if (kind == 2) text += ';';
        PyObject *k = PyLong_FromLong(++place);
        PyObject *v = k ? script::text_result(text) : nullptr;
        // v is null when either object could not be made, and the test of v then keeps
        // PyDict_SetItem from being called with a null.
        const bool ok = v && PyDict_SetItem(keys, k, v) == 0;
        // PyDict_SetItem takes its own references, so both of ours are dropped whether or not it
        // succeeded. The X forms accept the null left by a failed creation.
        Py_XDECREF(k);
        Py_XDECREF(v);
        if (!ok) {
            // One failure gives up the whole result: the partly filled dictionary is released, and
            // nullptr tells Python to raise the pending error.
            Py_DECREF(keys);
            return nullptr;
        }
    }
    return keys;
}

// The shared body of saving and loading the keys, with to_file choosing the direction. format and
// method must name the same script method, since the first serves the parser's errors and the
// second the text check.
PyObject *funkey_file(PyObject *args, const char *format, const char *method, bool to_file) {
    Text name;
    if (!PyArg_ParseTuple(args, format, text_arg, &name)) return nullptr;
    if (!script::gui_text_ok(name, kNameMax, method)) return script::none();
    if (to_file) funkey_to_file(0, name.bytes.c_str());
    else funkey_from_file(name.bytes.c_str());
    return script::none();
}

PyObject *funkey_to_file_method(PyObject *, PyObject *a) {
    return funkey_file(a, "O&:funkeyToFile", "Look.funkeyToFile", true);
}
PyObject *funkey_from_file_method(PyObject *, PyObject *a) {
    return funkey_file(a, "O&:funkeyFromFile", "Look.funkeyFromFile", false);
}

PyObject *font(PyObject *, PyObject *args) {
    Text face;
    int size = 0, bold = 0, italic = 0, underline = 0;
    if (!PyArg_ParseTuple(args, "O&O&O&O&O&:font", text_arg, &face, int32_arg, &size, int32_arg, &bold, int32_arg,
                          &italic, int32_arg, &underline))
        return nullptr;
    if (!script::gui_text_ok(face, kFaceMax, "Look.font")) return script::none();
    // The reset comes before any field is set, and the face is checked earlier still, so a refused
    // face leaves the block as it was.
    winfont_params_reset();
    WinFontParams &p = winfont_params();
    p.height = size;
    // Only exactly 1 turns a style on; a bold of 2 or -1 counts as off, and the same holds for
    // italic and underline.
    p.bold = bold == 1;
    p.italic = italic == 1;
    p.underline = underline == 1;
    p.face = face.bytes;
    p.given = 1;
    winfont_params_apply();
    return script::none();
}

PyObject *shape(PyObject *, PyObject *a) { return one_number(a, "O&:shape", shape_set_cursor); }

// Without msg the splash window closes; with it, it shows the text.
PyObject *splash(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"msg", nullptr};
    Text text;
    // msg is first taken as a plain object. given stays null when it is left out, and that decides
    // whether the text is converted and checked. The reference is borrowed from the arguments, so
    // it is not released here.
    PyObject *given = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O:splash", const_cast<char **>(keyword_list), &given))
        return nullptr;
    // The converter is called by hand here. When it fails, nullptr is returned as the parser would
    // do, so that its error reaches the script.
    if (given && !script::text_arg(given, &text)) return nullptr;
    if (given && !script::gui_text_ok(text, kSplashMax, "Look.splash")) return script::none();
    splash_apply(given ? text.bytes.c_str() : "");
    return script::none();
}

// splash is the one entry that takes keywords, so it alone carries METH_KEYWORDS and goes through
// script_routine.
const ScriptMethodImpl kLookMethods[] = {
    {"theme", theme, METH_VARARGS},
    {"command", command, METH_VARARGS},
    {"message", message, METH_VARARGS},
    {"messageLines", message_lines, METH_VARARGS},
    {"preview", preview, METH_VARARGS},
    {"beep", beep, METH_VARARGS},
    {"setFunkey", set_funkey_method, METH_VARARGS},
    {"getFunkeys", get_funkeys, METH_VARARGS},
    {"funkeyToFile", funkey_to_file_method, METH_VARARGS},
    {"funkeyFromFile", funkey_from_file_method, METH_VARARGS},
    {"font", font, METH_VARARGS},
    {"shape", shape, METH_VARARGS},
    {"splash", script_routine(splash), METH_VARARGS | METH_KEYWORDS},
};

// The SOUND statement's request words.
enum SoundRequest { kSoundOff = 0, kSoundStop = 1, kSoundPlay = 2, kSoundInit = 10, kSoundTerminate = 11, kSoundList = 12 };
// Its value requests.
enum SoundValue { kSoundVolume = 3, kSoundPan = 4, kSoundFrequency = 5 };

// For requests that concern no single sound. Each Sound method follows the same order: reset the
// statement's state, set its values, then apply.
PyObject *sound_request(int request) {
    gst_sound_reset();
    gst_sound_request(request);
    gst_sound_apply();
    return script::none();
}

// These three do not read their arguments, so whatever a script passes is ignored.
PyObject *sound_initialize(PyObject *, PyObject *) { return sound_request(kSoundInit); }
PyObject *sound_terminate(PyObject *, PyObject *) { return sound_request(kSoundTerminate); }
PyObject *sound_list(PyObject *, PyObject *) { return sound_request(kSoundList); }

PyObject *sound_add(PyObject *, PyObject *args) {
    int number = 0;
    Text file;
    if (!PyArg_ParseTuple(args, "O&O&:add", int32_arg, &number, text_arg, &file)) return nullptr;
    if (!script::gui_text_ok(file, kNameMax, "Sound.add")) return script::none();
    // No request word is set for an addition; the statement gets only the number and the file.
    gst_sound_reset();
    gst_sound_number(number);
    gst_sound_file(file.bytes.c_str());
    gst_sound_apply();
    return script::none();
}

// For requests on one sound: play(7) sets number 7 and request 2, kSoundPlay. The number is not
// checked here.
PyObject *sound_on(PyObject *args, const char *format, int request) {
    int number = 0;
    if (!PyArg_ParseTuple(args, format, int32_arg, &number)) return nullptr;
    gst_sound_reset();
    gst_sound_number(number);
    gst_sound_request(request);
    gst_sound_apply();
    return script::none();
}

// Deleting a sound is sent as the request kSoundOff, whereas stop has its own word, kSoundStop.
PyObject *sound_delete(PyObject *, PyObject *a) { return sound_on(a, "O&:delete", kSoundOff); }
PyObject *sound_play(PyObject *, PyObject *a) { return sound_on(a, "O&:play", kSoundPlay); }
PyObject *sound_stop(PyObject *, PyObject *a) { return sound_on(a, "O&:stop", kSoundStop); }

// Here the request travels together with its value: volume(7, 50) sets number 7 and then passes
// request 3 with 50. The value's range is not tested at this level.
PyObject *sound_value(PyObject *args, const char *format, int request) {
    int number = 0, value = 0;
    if (!PyArg_ParseTuple(args, format, int32_arg, &number, int32_arg, &value)) return nullptr;
    gst_sound_reset();
    gst_sound_number(number);
    gst_sound_value(request, value);
    gst_sound_apply();
    return script::none();
}

PyObject *sound_volume(PyObject *, PyObject *a) { return sound_value(a, "O&O&:volume", kSoundVolume); }
PyObject *sound_panning(PyObject *, PyObject *a) { return sound_value(a, "O&O&:panning", kSoundPan); }
PyObject *sound_frequency(PyObject *, PyObject *a) { return sound_value(a, "O&O&:frequency", kSoundFrequency); }

const ScriptMethodImpl kSoundMethods[] = {
    {"initialize", sound_initialize, METH_VARARGS},
    {"terminate", sound_terminate, METH_VARARGS},
    {"add", sound_add, METH_VARARGS},
    {"delete", sound_delete, METH_VARARGS},
    {"list", sound_list, METH_VARARGS},
    {"play", sound_play, METH_VARARGS},
    {"stop", sound_stop, METH_VARARGS},
    {"volume", sound_volume, METH_VARARGS},
    {"panning", sound_panning, METH_VARARGS},
    {"frequency", sound_frequency, METH_VARARGS},
};

}  // namespace

// The number of entries goes out through count, which must not be null, because the table carries
// no end marker.
const ScriptMethodImpl *look_methods(int *count) {
    *count = int(sizeof kLookMethods / sizeof kLookMethods[0]);
    return kLookMethods;
}

// Computes the count from the array, so it follows when a row is added to kSoundMethods.
const ScriptMethodImpl *sound_methods(int *count) {
    *count = int(sizeof kSoundMethods / sizeof kSoundMethods[0]);
    return kSoundMethods;
}
