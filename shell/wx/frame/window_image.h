// Pictures of windows as the screen shows them: CEBitmap holds a bitmap
// that can be captured from a window, trimmed of the dialog frame's
// thickness at its right and bottom edge, stretched, and saved as a
// picture file; shell_save_window_image captures a window and saves its
// picture at a requested size.
#pragma once

#include <wx/bitmap.h>

#include <memory>

#include "gwin/bitmaps/bitmap_scaling.h"

class wxWindow;

class CEBitmap {
public:
    explicit CEBitmap(const wxBitmap &bitmap) : bitmap_(bitmap) {}
    // A copy of the window's pixels on the screen: its client area only, or
    // the whole window with its border; null for a null or hidden window or
    // when no bitmap could be made.
    static std::unique_ptr<CEBitmap> CaptureWindow(wxWindow *window, bool client_only);
    int GetWidth() const { return bitmap_.IsOk() ? bitmap_.GetWidth() : 0; }
    int GetHeight() const { return bitmap_.IsOk() ? bitmap_.GetHeight() : 0; }
    // The thickness cut off the right and the bottom edge by
    // TrimDialogFrame: the toolkit's dialog-frame metric where it has one,
    // else the window's own border (the frame the whole-window capture
    // takes in).
    static int DialogFrame(wxWindow *window);
    // Cuts frame pixels off the right and the bottom edge.
    void TrimDialogFrame(int frame);
    // Rescales to width x height by the stretching copy (nothing at the
    // same size).
    void StretchTo(int width, int height);
    // Replaces the bitmap by the picture given.
    void Assign(const Dib24 &picture);
    Dib24 ToDib24() const;
    // Writes the bitmap as a picture file (".bmp": a Windows bitmap file,
    // else PNG); false when it could not be written whole.
    bool SaveToFile(const char *file) const;

private:
    wxBitmap bitmap_;
};

// Captures the whole window, trims its dialog frame, scales it to width x
// height (area averaging when smaller in both directions, else the
// stretching copy) and saves it; false when no capture could be made or
// the file not written.
bool shell_save_window_image(wxWindow *window, const char *file, int width, int height);
