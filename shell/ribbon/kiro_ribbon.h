// The ribbon built from a description file, and every later change of it:
// the load and rebuild, the store, the application button's gallery, the
// insertion and removal of pages, an application-menu option's menu, page
// selection, minimising, labels, freezing and check states. Each edit of
// the content reads the current description file, changes it, writes it
// back whole and builds the ribbon again from it, keeping which items are
// disabled and which check boxes are set.
#pragma once

#include <string>
#include <vector>

#include "gwin/shell_interface.h"
#include "shell/ribbon/kiro_lib.h"

// Reads a description (a host path) into *root: 1 done; else "(E)Failed to
// validate FILE.\n(E)Error MESSAGE.\n", IF-error 3, 0.
int kiro_read_description(const std::string &file, KiroPtr *root);
// Writes the root over the current description file: 1 written, else
// "(E)Failed to store FILE.\n(E)Error MESSAGE.\n" and 0.
int kiro_write_current_description(const KiroElement &root);

void kiro_ribbon_load(const std::string &file);
void kiro_ribbon_rebuild(const std::string &file);
int kiro_ribbon_store(const std::string &file);
void kiro_ribbon_hide();
int kiro_ribbon_select_page(int index);
int kiro_ribbon_expand(bool expanded);
int kiro_ribbon_set_labels(bool shown);
void kiro_ribbon_freeze(int page, int button, bool freeze);
void kiro_ribbon_set_check(int page, int button, int state);
// 1 done, 0 refused or failed (the reason printed).
int kiro_ribbon_insert_pages(const std::string &file, int position);
int kiro_ribbon_remove_page(int position);
int kiro_ribbon_set_option_menu(int option_id, const std::string &file);

// The gallery of the application button.
constexpr int kGalleryLinesMax = 64;
struct GalleryLine {
    int id = 0;
    std::string text, action;
};
void kiro_gallery_add_line(const std::string &text, const std::string &action);
void kiro_gallery_delete_line(int id);
void kiro_gallery_set_size(int size);
void kiro_gallery_set_title(const std::string &title);
// The title (expanded) and the lines in document order; at most 64 lines
// (a description holding more says so in an "(E) " line).
std::vector<GalleryLine> kiro_gallery_read(std::string *title);
// The lines as the gallery shows them: for the Ids 1 up to the number of
// lines, "%d  %s" (the Id, two blanks, the text).
std::vector<std::string> kiro_gallery_shown(const std::vector<GalleryLine> &lines);
// The line of that Id, null when none.
const GalleryLine *kiro_gallery_line(const std::vector<GalleryLine> &lines, int id);

// One operation of the ribbon statement (the slot the windowed shell
// reaches): 1 done, 0 not.
int kiro_ribbon_request(const RibbonRequest &request);

// The selected page when no window shows the ribbon (tests).
int kiro_selected_page();
