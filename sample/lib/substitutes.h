// The library's substitutes for services of the interactive program.
#pragma once

namespace samplelib {
// Fills the kernel's hooks for message boxes and the recovery copy with the
// substitutes.
void substitutes_install();
}  // namespace samplelib

extern "C" {
// The modal message box: nothing is shown or printed.
void lib_stub_show_message(const char *text);
// The recovery copy at an abort: none is written.
void lib_stub_save_at_abort(void);
}
