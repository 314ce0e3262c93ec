// The text document of the graphics window: a grid of lines and columns
// holding text fields. A field begins at a line and column and holds one
// text; a text put where a field begins replaces it. The document is read
// from and written to a ".dat" text file, one document line a file line
// (the fields of a line set into it at their columns, trailing blanks
// left off; a line of the file becomes the field at its column 1).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// How PUT places its text against its column.
enum DocumentPlace { kPlaceRight = 1, kPlacePlain = 2, kPlaceMiddle = 3 };

struct DocumentField {
    std::string text;
    int place = kPlacePlain;
};

class TextDocument {
public:
    TextDocument(int lines, int columns, int pen) : lines_(lines), columns_(columns), pen_(pen) {}

    int lines() const { return lines_; }
    int columns() const { return columns_; }
    int pen() const { return pen_; }
    bool contains(int line, int column) const {
        return line >= 1 && line <= lines_ && column >= 1 && column <= columns_;
    }
    // The text at (line, column), placed: right, its last character at the
    // column; plain, its first there; middle, centred on it. A text
    // reaching past either edge is cut there. Returns false outside.
    bool put(int line, int column, int place, const std::string &text);
    // Removes the field beginning at the position (nothing when none).
    bool clear(int line, int column);
    void clear_all() { fields_.clear(); }
    // The field beginning at the position; null when none.
    const DocumentField *field(int line, int column) const;
    // Line n (1-based) as shown: its fields set in at their columns,
    // later columns over earlier ones, trailing blanks left off.
    std::string line_text(int line) const;
    // The last line that holds a field (0 for none).
    int last_line() const;

    // The window shown: lines first..last, columns first..last (0 for the
    // start or the end, as typed).
    int window[4] = {1, 0, 1, 0};
    bool shown = false;
    std::string file;  // the file it came from

private:
    int lines_, columns_, pen_;
    std::map<std::pair<int, int>, DocumentField> fields_;  // keyed by (line, column)
};

// Reads a document of the sizes from a file; a file that does not exist
// gives an empty document. Lines past the document's last are left out.
// False when the file exists but cannot be read.
bool read_document(const std::string &host_path, TextDocument *doc);
// Writes lines 1 to the last that holds a field; false on a write error.
bool write_document(const std::string &host_path, const TextDocument &doc);
