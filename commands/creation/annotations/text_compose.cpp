// The composition of a definition's text lines into AnnotationRecord, shared
// by annotations and dimension values.
#include "commands/creation/annotations/text_compose.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <string>

#include "commands/creation/creation_params.h"
#include "kernel/file_layer/file_ops.h"
#include "kernel/messages/messages.h"

// Text is gathered in one static record: lines are stored back to back with no separator, so the
// lengths array is what tells where one line ends and the next begins. text_compose_line decides
// where a copied line comes from (typed text, a file reference or a file's contents), and each
// route ends in text_append_line, which checks both limits before it writes. The record outlives a
// call, so a new text has to start with text_record_clear or it is added to the previous one.
bool text_append_line(int kind, const std::string &line) {
    AnnotationRecord &r = annotation_record();
    if (r.line_count >= kAnnotationMaxLines) {
        print_message_by_value(2, 12);
        return false;
    }
    const int length = int(line.size());
    if (r.total + length > kAnnotationMaxChars) {
        print_message_by_value(1, 37);
        return false;
    }
    std::memcpy(r.text + r.total, line.data(), line.size());
    r.total += length;
    const bool value_line = kind == 2 && line.find(kAutoValueChar) != std::string::npos;
    // A dimension line "R#" is stored as -2 while total still grows by 2, so code walking the text
    // must step by the absolute length.
    r.lengths[r.line_count++] = value_line ? -length : length;
    if (length > r.longest) r.longest = length;
    return true;
}

AnnotationRecord &annotation_record() {
    static AnnotationRecord record;
    return record;
}

void text_record_clear() {
    AnnotationRecord &r = annotation_record();
    r.line_count = 0;
    r.total = 0;
    r.longest = 0;
    std::memset(r.lengths, 0, sizeof r.lengths);
    // The buffer is filled with blanks and holds no terminating zero; position, height, font and
    // the other settings keep their values.
    std::memset(r.text, ' ', sizeof r.text);
}

void text_read_file(const char *name, int upper, int kind, int *status) {
    *status = 0;
    std::ifstream in(name);
    if (!in) {
        const std::string text = std::string("cannot open the text file ") + name;
        print_error_text(text.c_str(), int(text.size()));
        *status = 1;
        return;
    }
    std::string line;
    while (std::getline(in, line)) {
        // getline removes the line feed alone, so the carriage return of a CRLF file would
        // otherwise count as a character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (upper)
            for (char &c : line) c = char(std::toupper(static_cast<unsigned char>(c)));
        // Lines read before a limit was hit stay in the record.
        if (!text_append_line(kind, line)) {
            *status = 1;
            return;
        }
    }
}

void text_compose_line(int kind, int line, int *status) {
    *status = 0;
    const ItemCreationParams &p = creation_params();
    if (line < 0 || line >= p.copied_count) return;
    std::string text(p.copied[line], size_t(p.copied_length[line]));
    const int mode = p.copied_mode[line];
    if (mode == 2 || mode == 3) {
        // "name," names a text file.
        if (!text.empty() && text.back() == ',') text.pop_back();
        if (!mf_file_exists(text.c_str(), nullptr)) {
            print_error_text(text.c_str(), int(text.size()));
            // The status is still 0 here, so a missing file does not stop the composition.
            return;
        }
        if (mode == 3) {
            int failed = 0;
            text_read_file(text.c_str(), 1, kind, &failed);
            if (failed) *status = -1;
            return;
        }
        // Marker and blank count towards the character limit: "abc" takes 5 characters.
        text = std::string(1, kReferenceMarkerChar) + text + " ";
    }
    if (!text_append_line(kind, text)) *status = -1;
}
