// The services of the interactive program that the kernel code under the
// library reaches, answered the way a program without windows, interpreter
// or shell needs: no message boxes, no recovery copy. They are put in place
// when the library starts its file layer.
#include "kernel/state/hooks.h"
#include "kernel/state/signal_handler.h"
#include "sample/lib/substitutes.h"

namespace samplelib {

void substitutes_install() {
    kernel_hooks().message_box = lib_stub_show_message;
    signal_hooks().save_model_at_abort = lib_stub_save_at_abort;
}

}  // namespace samplelib

extern "C" {

void lib_stub_show_message(const char * /*text*/) {}

void lib_stub_save_at_abort(void) {}

}
