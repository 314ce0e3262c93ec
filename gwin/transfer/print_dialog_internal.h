// The print dialog's call and the choice kept between jobs, shared only
// with its test support, which forgets the choice.
#pragma once

#include <string>

#include "gwin/transfer/print_dialog.h"

namespace velko {
namespace print_dialog_internal {

struct PrintDialogKept {
    PrintDialog dialog = nullptr;
    AbortDialog abort_dialog = nullptr;
    std::string queue;
    int copies = 1;
    int from_page = kPrintPageLast;
    int to_page = kPrintPageLast;
};
PrintDialogKept &kept();

}  // namespace print_dialog_internal
}  // namespace velko
