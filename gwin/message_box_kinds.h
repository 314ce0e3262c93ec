// The kinds of the program's message boxes: for each kind the sound it
// makes as it opens and its style word (buttons, icon, default button), as
// every caller that names a kind instead of a style gets them.
#pragma once

enum class BoxSound { kNone, kQuestion, kError, kInformation };
struct BoxKind {
    BoxSound sound = BoxSound::kNone;
    unsigned style = 0;  // the message-box style word (buttons, icon, default)
};
// Kind 1..7 (1 question Yes/No, 2 warning Yes/No, 3 error OK, 4
// information OK, 5 plain OK, 6 question Yes/No/Cancel, 7 warning
// Yes/No/Cancel; any other a silent plain OK) with the default button 1..3
// (any other: 1).
BoxKind box_kind(int kind, int default_button);
