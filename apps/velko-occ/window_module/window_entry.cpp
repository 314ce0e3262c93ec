// The exported entry of the window layer's shared object (libvelko_window.so):
// the program finds it by name after loading the module.
#include <type_traits>

#include "apps/velko-occ/window_layer.h"
#include "shell/wx/windowed_app.h"

extern "C" __attribute__((visibility("default"))) int velko_window_run(int argc, char **argv,
                                                                        const CommandLineOptions *options,
                                                                        void (*attach_services)(void)) {
    return shell_run_windowed(argc, argv, *options, attach_services, nullptr);
}

// The entry keeps the type the loader casts it to.
static_assert(std::is_same<decltype(&velko_window_run), WindowLayerRun>::value, "window layer entry type");
