// Fills the hook tables the shape layer serves (model files, the model
// store's workspace switch, the drawing services, SET's shape options, the
// exchange files' IMPORT and EXPORT) and
// silences Open CASCADE's own messenger, whose colour-coded lines would mix
// with the program's messages.
#pragma once

void exchange_attach();
