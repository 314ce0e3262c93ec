// The splash window: a borderless window with a picture (a BMP file, or a
// picture of the program's own) and the text of the start-up phase in
// progress over its lower part, cut with an ellipsis when it does not fit.
#pragma once

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/frame.h>

#include <string>
#include <vector>

#include "shell/core/bars/splash_rules.h"

class CVelkoSplashWnd : public wxFrame {
public:
    // Shown at once, placed by the settings' rules over parent (may be null).
    CVelkoSplashWnd(wxWindow *parent, const SplashSettings &settings);
    ~CVelkoSplashWnd() override;
    // Replaces the text when it differs and repaints it at once.
    void SetText(const std::string &text);
    const std::string &text() const { return text_; }
    // Every text it has shown, the first one first.
    const std::vector<std::string> &texts_shown() const { return shown_; }
    // The picture's size (also the window's).
    wxSize picture_size() const { return picture_.GetSize(); }

private:
    void on_paint(wxPaintEvent &event);

    wxBitmap picture_;
    wxFont font_;
    wxColour colour_;
    std::string text_ = kSplashFirstText;
    std::vector<std::string> shown_{kSplashFirstText};
};

// Shows the text on the splash window, making the window when none is
// shown; an empty text closes it.
void splash_show_text(wxWindow *parent, const std::string &text);
// Shows the start-up's splash window when SPLASH_WINDOW_ENABLE says so.
void splash_at_startup(void);
// Puts the splash window back over the main window once that is shown.
void splash_raise(void);
// A phase of the start-up: its title on the splash window and the pause of
// SPLASH_WINDOW_SLEEP; nothing without a splash window.
void splash_phase(const std::string &title);
