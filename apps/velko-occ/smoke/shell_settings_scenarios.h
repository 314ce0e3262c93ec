// Window scenarios of the shell's settings, run by velko_gui_kernel_calls.
#pragma once

class CMainFrame;

// PASSWORD_CHAR masks a panel's password field with its first character.
void password_mask(CMainFrame &frame);
