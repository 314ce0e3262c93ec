// Settings files in the ini format: an ordered list of sections, each an
// ordered list of key=value lines. Section and key names compare without
// regard to case; comment and blank lines are kept so that a file written
// back looks like the one that was read.
#pragma once
#include <string>
#include <vector>

namespace velko {

struct IniLine {
    std::string key;    // empty for a comment or blank line
    std::string value;  // the value, or the whole raw line of a comment
};

struct IniSection {
    std::string name;
    std::vector<IniLine> lines;
};

class IniDocument {
public:
    // Reads a file; false when it cannot be opened (the document is then empty).
    bool load(const std::string &path);
    // Parses text in the ini format, replacing the document.
    void parse(const std::string &text);
    std::string to_text() const;

    const std::string *get(const std::string &section, const std::string &key) const;
    void set(const std::string &section, const std::string &key, const std::string &value);
    // Removes every key of a section; true when the section had any.
    bool clear_section(const std::string &section);

    const std::vector<IniSection> &sections() const { return sections_; }
    IniSection *find_section(const std::string &name);
    const IniSection *find_section(const std::string &name) const;

private:
    std::vector<IniSection> sections_;  // keys before any [section] live in a section named ""
};

bool names_equal_nocase(const std::string &a, const std::string &b);

}  // namespace velko
