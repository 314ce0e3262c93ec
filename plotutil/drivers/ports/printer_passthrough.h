// The pass-through printer path: bytes handed to a printer driver that
// passes them to the device. Linux print queues take raw jobs directly
// (the print-queue output of the output layer), so this path answers
// failure with an "(E) " line and sends nothing.
#pragma once

// identifier 0 (no stream) after the message.
void printer_passthrough_open(const char *queue, int *identifier);
// status 1 (not sent).
void printer_passthrough_write(const char *text, int *status);
// status 0: nothing was open.
void printer_passthrough_close(int *status);
