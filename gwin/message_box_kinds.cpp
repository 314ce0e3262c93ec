// The message-box kinds' sounds and style words.
#include "gwin/message_box_kinds.h"

namespace {
// The style word's button sets, icons and default buttons.
constexpr unsigned kOk = 0x0, kYesNoCancel = 0x3, kYesNo = 0x4;
// The icons are values of one field, not separate flags: 0x10 | 0x20 would read as the warning
// icon 0x30, so a style takes at most one.
constexpr unsigned kIconError = 0x10, kIconQuestion = 0x20, kIconWarning = 0x30, kIconInformation = 0x40;
constexpr unsigned kDefault2 = 0x100, kDefault3 = 0x200;
}  // namespace

BoxKind box_kind(int kind, int default_button) {
    BoxKind b;
    switch (kind) {
        case 1: b = {BoxSound::kQuestion, kYesNo | kIconQuestion}; break;
        case 2: b = {BoxSound::kError, kYesNo | kIconWarning}; break;
        case 3: b = {BoxSound::kError, kOk | kIconError}; break;
        case 4: b = {BoxSound::kInformation, kOk | kIconInformation}; break;
        case 5: b = {BoxSound::kInformation, kOk}; break;
        case 6: b = {BoxSound::kQuestion, kYesNoCancel | kIconQuestion}; break;
        case 7: b = {BoxSound::kError, kYesNoCancel | kIconWarning}; break;
        default: break;
    }
    // The default button has bits of its own, so it can be added to any kind: kind 7 with button 3
    // gives 0x3 | 0x30 | 0x200 = 0x233.
    if (default_button == 2) b.style |= kDefault2;
    if (default_button == 3) b.style |= kDefault3;
    return b;
}
