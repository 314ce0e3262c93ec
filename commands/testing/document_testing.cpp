// The document's close for the tests (commands/testing/command_state_testing.h);
// a file of its own so that a test program takes in nothing else of here.
#include "commands/gui/document/document_state.h"
#include "commands/testing/command_state_testing.h"

void document_close() { open_document_slot().reset(); }
