// The help call: finds the guide, picks the page of the topic and shows it
// in the shell's help view or as paged text lines.
#include "gwin/startup/help_files.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "gwin/shell_interface.h"
#include "gwin/startup/help_guide.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "platform/user_folders.h"

namespace {

std::string lower(std::string s) {
    for (char &c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Lines into the message area, paged as listings are; a stop of the pager
// ends them.
void print_paged(const std::vector<std::string> &lines) {
    begin_paged_output(1);
    for (const std::string &l : lines) {
        if (paged_output_stopped()) break;
        vel_printf("%s\n", l.c_str());
    }
    begin_paged_output(0);
}

// A page: into the shell's help view when it has one, else as text.
void show_page(const std::string &title, const std::string &markdown, const std::string &folder) {
    if (gwin_shell().show_help_page(title, guide_html(markdown), folder)) return;
    print_paged(guide_text_lines(markdown));
}

void show_contents(const std::vector<GuidePage> &pages, const std::string &folder) {
    if (gwin_shell().show_help_page("User guide", guide_contents_html(pages), folder)) return;
    print_paged(guide_contents_lines(pages));
}

// The file name's last part without its extension.
std::string base_name(const std::string &file) {
    std::string base = file.substr(file.find_last_of('/') == std::string::npos ? 0 : file.find_last_of('/') + 1);
    const size_t dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

// A help file other than the guide: its page file, ".hlp" read as ".md".
int show_help_file(const std::string &file, const std::string &folder) {
    std::string page = file;
    if (page.size() > 4 && lower(page.substr(page.size() - 4)) == ".hlp") page.replace(page.size() - 4, 4, ".md");
    const std::string places[2] = {page, folder + "/" + base_name(page) + ".md"};
    for (const std::string &p : places) {
        std::string text;
        if (access(p.c_str(), R_OK) == 0 && read_guide_file(p, &text)) {
            show_page(base_name(page), text, folder);
            return 0;
        }
    }
    vel_printf("(E) The help file %s cannot be found.\n", file.c_str());
    return 1;
}

}  // namespace

extern "C" {

int GUI_show_help(const char *directory, int directory_length, const char *topic, const char *file) {
    const std::string setting = directory && directory_length > 0 ? std::string(directory, size_t(directory_length)) : "";
    const std::string folder = help_guide_folder(setting, velko::program_folder());
    const std::string help_file = file ? file : "";
    if (!help_file.empty() && lower(base_name(help_file)) != "velko") return show_help_file(help_file, folder);
    const std::vector<GuidePage> pages = guide_pages(folder);
    if (pages.empty()) {
        vel_printf("(E) The user guide cannot be found in %s.\n", folder.c_str());
        return 1;
    }
    const std::string wanted = topic ? topic : "";
    if (wanted.empty()) {
        show_contents(pages, folder);
        return 0;
    }
    const GuidePage *page = find_guide_page(pages, wanted);
    std::string text;
    if (!page) {
        vel_printf("(E) The user guide has no page on %s.\n", wanted.c_str());
        show_contents(pages, folder);
        return 1;
    }
    if (!read_guide_file(page->path, &text)) {
        vel_printf("(E) The help page %s cannot be read.\n", page->path.c_str());
        return 1;
    }
    show_page(page->title, text, folder);
    return 0;
}

int gwin_help_show(const char *topic, const char *file) {
    char directory[kSettingValueMax + 1] = "";
    int length = 0;
    config_get_value("locations", "VelkoHelp", 0, directory, &length, 0);
    return GUI_show_help(directory, length, topic, file);
}

}  // extern "C"
