// The trace file "trace.txt" of the macro trace and the resource figures
// each trace line starts with.
#pragma once

extern "C" {
// Opens "trace.txt" in the working folder as a text unit at the first call
// (an older trace is replaced) and keeps it open; later calls give the same
// unit. When the unit was closed meanwhile, the file is opened again for
// appending. 0 when it cannot be opened.
int open_trace_file(void);
// Four resource figures of the process: the resident memory in kilobytes,
// the processor time used in milliseconds, and two object counts that have
// no meaning on this system (0).
void trace_resource_sample(int out[4]);
}
