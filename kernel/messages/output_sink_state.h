// Where the sink set_output_sink installs is kept, for the kernel's test
// support (kernel/testing/output_capture.cpp), which puts back the sink a
// capture replaced.
#pragma once

#include "kernel/messages/output.h"

OutputSink &output_sink_slot();
