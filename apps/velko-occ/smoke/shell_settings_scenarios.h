// Window scenarios of the shell's settings, run by velko_gui_kernel_calls.
#pragma once

class CMainFrame;

// PASSWORD_CHAR masks a panel's password field with its first character.
void password_mask(CMainFrame &frame);

// Before the start: HISTORY_BUTTON_ICON names a picture of one colour.
void history_icon_setting();
// The command window's history button shows that picture.
void history_icon(CMainFrame &frame);
