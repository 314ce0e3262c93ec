// The print dialog of PRINT setup=on on the toolkit: the print server's
// queues in a list, the number of copies and, for files, the pages.
#pragma once

#include "gwin/transfer/print_dialog.h"

int wx_print_dialog(const std::vector<std::string> &queues, velko::PrintChoice *choice);
