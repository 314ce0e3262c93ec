// The properties dialog of SETUPDEVICE setup on the toolkit: the printer's
// paper forms, the orientation and the scale.
#pragma once

#include "links/printqueue/print_manager.h"

int wx_page_setup_dialog(const std::string &printer, const std::vector<velko::printqueue::PaperForm> &forms,
                         velko::printqueue::PageSetup *setup);
