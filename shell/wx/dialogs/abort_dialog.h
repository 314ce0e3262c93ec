// The abort dialog of a print job on the toolkit: shown while the job
// waits or prints on the server, the main window disabled meanwhile.
#pragma once

#include <string>

int wx_abort_dialog(const std::string &queue, int job_id);
