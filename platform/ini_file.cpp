// Reader of ini-format settings files (velko.ini and the per-key registry
// files) and their text form; the kernel writes that text whole through its
// file layer.
#include "platform/ini_file.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace velko {

bool names_equal_nocase(const std::string &a, const std::string &b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
    return true;
}

static std::string trim(const std::string &s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace((unsigned char)s[b])) ++b;
    while (e > b && std::isspace((unsigned char)s[e - 1])) --e;
    return s.substr(b, e - b);
}

void IniDocument::parse(const std::string &text) {
    sections_.clear();
    sections_.push_back(IniSection{"", {}});
    size_t cur = 0;  // the section that receives the lines read
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string line = trim(raw);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            std::string name = trim(line.substr(1, line.size() - 2));
            // A repeated section continues the first one.
            if (IniSection *s = find_section(name)) {
                cur = size_t(s - sections_.data());
            } else {
                sections_.push_back(IniSection{name, {}});
                cur = sections_.size() - 1;
            }
            continue;
        }
        size_t eq = line.find('=');
        if (line.empty() || line[0] == ';' || line[0] == '#' || eq == std::string::npos || eq == 0) {
            sections_[cur].lines.push_back(IniLine{"", raw});
            continue;
        }
        std::string key = trim(line.substr(0, eq));
        std::string value = trim(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        IniSection &sec = sections_[cur];
        bool replaced = false;
        for (IniLine &l : sec.lines)
            if (!l.key.empty() && names_equal_nocase(l.key, key)) {
                l.value = value;  // the first definition keeps its place, the last value holds
                replaced = true;
            }
        if (!replaced) sec.lines.push_back(IniLine{key, value});
    }
}

bool IniDocument::load(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        sections_.clear();
        return false;
    }
    std::ostringstream ss;
    ss << f.rdbuf();
    parse(ss.str());
    return true;
}

std::string IniDocument::to_text() const {
    std::string out;
    for (const IniSection &s : sections_) {
        if (s.name.empty() && s.lines.empty()) continue;
        if (!s.name.empty()) out += "[" + s.name + "]\n";
        for (const IniLine &l : s.lines) out += l.key.empty() ? l.value + "\n" : l.key + "=" + l.value + "\n";
    }
    return out;
}

IniSection *IniDocument::find_section(const std::string &name) {
    for (IniSection &s : sections_)
        if (names_equal_nocase(s.name, name)) return &s;
    return nullptr;
}

const IniSection *IniDocument::find_section(const std::string &name) const {
    return const_cast<IniDocument *>(this)->find_section(name);
}

const std::string *IniDocument::get(const std::string &section, const std::string &key) const {
    const IniSection *s = find_section(section);
    if (!s) return nullptr;
    for (const IniLine &l : s->lines)
        if (!l.key.empty() && names_equal_nocase(l.key, key)) return &l.value;
    return nullptr;
}

void IniDocument::set(const std::string &section, const std::string &key, const std::string &value) {
    IniSection *s = find_section(section);
    if (!s) {
        sections_.push_back(IniSection{section, {}});
        s = &sections_.back();
    }
    for (IniLine &l : s->lines)
        if (!l.key.empty() && names_equal_nocase(l.key, key)) {
            l.value = value;
            return;
        }
    s->lines.push_back(IniLine{key, value});
}

bool IniDocument::clear_section(const std::string &section) {
    IniSection *s = find_section(section);
    if (!s) return false;
    size_t before = s->lines.size();
    std::vector<IniLine> kept;
    for (const IniLine &l : s->lines)
        if (l.key.empty()) kept.push_back(l);
    s->lines.swap(kept);
    return s->lines.size() != before;
}

}  // namespace velko
