// The end of the program (END, the end of typed input, closing the program's
// window): everything the program holds is written back, closed or released
// in one fixed order before the process ends with status 0.
#pragma once

// Steps that belong to layers above the command language (or not built yet);
// each layer fills its entry at start-up. An empty entry means the layer is
// not in this program, so it holds nothing that needs releasing and the step
// is passed over.
struct EndHooks {
    void (*dwg_buffer_free)() = nullptr;         // the DWG/DXF layer's buffer
    void (*end_child_links)() = nullptr;         // the named pipe and a child process
    void (*restore_window_colours)() = nullptr;  // the graphics window's state and colours
    void (*free_display_items)() = nullptr;      // the display's item lists
    void (*dwg_kit_uninitialise)() = nullptr;    // the DWG/DXF kit
    // The model layer's steps: the whole model deleted, the 16 model
    // stacks and the undo bookmarks reset.
    void (*delete_model)() = nullptr;
    void (*reset_model_stacks)() = nullptr;
    void (*reset_undo_bookmarks)() = nullptr;
};

EndHooks &end_hooks();

extern "C" {
// Runs the end sequence without ending the process: the macro trace
// written, the settings store written back, the DWG/DXF buffer freed, all
// command-file levels closed, the external links ended, file units and
// cached model files closed, window colours restored, the message file
// closed, macro-thread timers killed, display items freed, the whole model
// deleted, the section "user variables" cleared, plug-ins unloaded, the
// DWG/DXF kit uninitialised, the model stacks and undo bookmarks reset, and
// last every kernel array and its kept buffer released. A
// second call finds everything released already and does no harm.
void cmd_program_end(void);
// cmd_program_end for a process that ends right after it: the model's
// items, the model stacks and the kernel arrays are left to the system
// (except in the sanitizer builds); everything else is written, closed and
// released as cmd_program_end does.
void cmd_program_end_before_exit(void);
// cmd_program_end_before_exit, then the process ends with exit status 0.
[[noreturn]] void cmd_program_exit(void);
}
