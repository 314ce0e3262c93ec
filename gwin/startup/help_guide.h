// The user guide as the help of the program: a folder of Markdown pages,
// one topic a page. Each page starts with its level-1 heading; its second
// line, "<!-- help: word word ... -->", lists the help words it answers.
// Pages are shown as plain text (text-only mode) or as simple HTML (the
// window's help view).
#pragma once

#include <string>
#include <vector>

struct GuidePage {
    std::string name;                // file name without ".md"
    std::string path;                // the page file
    std::string title;               // its level-1 heading
    std::vector<std::string> words;  // its help words, as written
};

// The folder of the guide: the setting VelkoHelp of section [locations]
// when it is set (surrounding blanks dropped), else
// <folder of the program>/../share/velko/docs, where both an installed
// program and the build tree (a link to the source's docs/) keep it.
std::string help_guide_folder(const std::string &setting, const std::string &program_folder);

// The pages of a folder (every "*.md"), in name order; empty when the
// folder cannot be read.
std::vector<GuidePage> guide_pages(const std::string &folder);

// The page of a topic (either case): the page of that file name, else the
// page listing that help word, else the first page with a help word that
// begins with the topic. Null for none (and for an empty topic).
const GuidePage *find_guide_page(const std::vector<GuidePage> &pages, const std::string &topic);

// The contents: a heading line, then every page but "index" as its name
// and title, its help words on an indented line below.
std::vector<std::string> guide_contents_lines(const std::vector<GuidePage> &pages);
// The contents as HTML, each page a link to its file name.
std::string guide_contents_html(const std::vector<GuidePage> &pages);

// A page's Markdown as plain text lines: headings underlined, paragraphs
// and list items joined and wrapped at `width` columns, inline marks
// dropped, code blocks indented (an output block after a typed example
// introduced by "gives:"), the help comment left out.
std::vector<std::string> guide_text_lines(const std::string &markdown, size_t width = 78);
// The same page as HTML for a simple HTML view; links to other pages keep
// their ".md" names.
std::string guide_html(const std::string &markdown);

// The whole text of a file; false when it cannot be read.
bool read_guide_file(const std::string &path, std::string *text);
