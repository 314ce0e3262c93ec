// The text document's fields and its ".dat" file.
#include "commands/gui/document/text_document.h"

#include <cerrno>
#include <fstream>
#include <sys/stat.h>

#include "kernel/file_layer/file_replace.h"

// Keeps the fields in a map ordered by line and then column, which lets line_text walk one line's
// fields in sequence and last_line read the final key. Texts are stored whole; placing and cutting
// at the edges happen only when a line is composed. Writing uses those composed lines, so after a
// reload the separate fields of a line come back as one plain field at column 1.
bool TextDocument::put(int line, int column, int place, const std::string &text) {
    if (!contains(line, column)) return false;
    DocumentField f;
    f.text = text;
    // Other values, such as the 0 of a PUT without a placing, become plain.
    f.place = place == kPlaceRight || place == kPlaceMiddle ? place : kPlacePlain;
    fields_[{line, column}] = f;
    return true;
}

bool TextDocument::clear(int line, int column) { return fields_.erase({line, column}) > 0; }

const DocumentField *TextDocument::field(int line, int column) const {
    const auto it = fields_.find({line, column});
    return it == fields_.end() ? nullptr : &it->second;
}

std::string TextDocument::line_text(int line) const {
    std::string out(size_t(columns_), ' ');
    // Columns start at 1, so {line, 0} sorts before every field of the line.
    for (auto it = fields_.lower_bound({line, 0}); it != fields_.end() && it->first.first == line; ++it) {
        const std::string &t = it->second.text;
        const long size = long(t.size());
        // Signed, since a text may start left of the edge. "ABC" at column 10 covers columns 10 to
        // 12 plain, 8 to 10 right and 9 to 11 middle.
        long first = it->first.second - 1;  // 0-based
        if (it->second.place == kPlaceRight) first -= size - 1;
        else if (it->second.place == kPlaceMiddle) first -= size / 2;
        for (long i = 0; i < size; ++i) {
            const long at = first + i;
            if (at >= 0 && at < columns_) out[size_t(at)] = t[size_t(i)];
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

int TextDocument::last_line() const { return fields_.empty() ? 0 : fields_.rbegin()->first.first; }

bool read_document(const std::string &host_path, TextDocument *doc) {
    struct stat st {};
    // Only a missing file counts as an empty document; other stat errors are failures.
    if (stat(host_path.c_str(), &st) != 0) return errno == ENOENT;
    std::ifstream in(host_path);
    if (!in) return false;
    std::string text;
    // Blank lines make no field but still advance the count, so later text keeps its line number.
    for (int line = 1; line <= doc->lines() && std::getline(in, text); ++line) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        while (!text.empty() && text.back() == ' ') text.pop_back();
        if (!text.empty()) doc->put(line, 1, kPlacePlain, text.substr(0, size_t(doc->columns())));
    }
    // Reaching the end of the file does not set bad(); a read error does.
    return !in.bad();
}

// The file is replaced whole or not at all, like every file a user keeps.
bool write_document(const std::string &host_path, const TextDocument &doc) {
    std::string bytes;
    for (int line = 1; line <= doc.last_line(); ++line) bytes += doc.line_text(line) + '\n';
    return velko::replace_file_contents(host_path, bytes) == 0;
}
