// The ribbon on the screen: a wxRibbonBar docked at the top of the main
// frame, drawn from the ribbon bar's model (shell/ribbon/ribbon_bar.h).
// Pages are ribbon pages, groups ribbon panels (a launcher is the panel's
// extension button), image buttons, drop-down and hybrid buttons and check
// boxes (toggle buttons) sit in button bars, a box is a button bar of small
// buttons, combo boxes are read-only choices. The toolkit's ribbon has no
// application button and no quick access toolbar: a row above the tab row
// holds our own application button, which opens a menu of the application
// menu's levels, the gallery and Exit, and the quick access buttons.
#pragma once

class CMainFrame;

// The view of the program's ribbon on the frame (installed at start-up;
// null takes it away).
void ribbon_view_attach(CMainFrame *frame);
