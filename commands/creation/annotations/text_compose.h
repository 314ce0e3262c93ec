// The text under construction of an annotation or a dimension value:
// AnnotationRecord and the composition of the definition's copied text
// lines into it (typed lines, text-file references and text files read line
// by line), with the limits of 50 lines and 1024 characters.
#pragma once

#include <string>

constexpr int kAnnotationMaxLines = 50;
constexpr int kAnnotationMaxChars = 1024;
// The character that a dimension text replaces with the measured value.
constexpr char kAutoValueChar = '#';
// The character in front of a text-file reference kept in a text.
constexpr char kReferenceMarkerChar = '$';

struct AnnotationRecord {
    double position[3] = {0, 0, 0};
    double angle = 0.0;        // radians; 12345.0 for a dimension: along the dimension
    double height = 0.0;
    double ratio = 1.0;
    int font = 0;              // font index (the number that set it minus 1)
    int text_flags = 0;        // 2 underlined + 1 boxed
    int justification = 0;
    int pen = 0;               // pen word
    int occurrence = 0;
    int line_count = 0;
    int lengths[kAnnotationMaxLines] = {};  // negative: a dimension line holding the value character
    char text[kAnnotationMaxChars] = {};
    int total = 0;
    int longest = 0;
};

// The one record.
AnnotationRecord &annotation_record();

// Empties the record's text (lines, lengths, totals).
void text_record_clear();

// Appends one line of text to the record; kind 1 annotation, 2 dimension
// (a line with the value character gets its length negated). A 51st line
// gives (2,12), a text past 1024 characters (1,37): false then, the record
// unchanged.
bool text_append_line(int kind, const std::string &line);

// Appends copied text line `line` of the definition to the record; kind 1
// annotation, 2 dimension (a line with the value character gets its length
// negated). A line that names a text file ("name," from a "$name" item)
// must name an existing file, else message (2,15) with the name and the
// line is skipped; a "(u)" reference reads the file's lines in upper case,
// any other puts the reference marker, the name and a blank into the text.
// A 51st line gives (2,12), a text past 1024 characters (1,37): *status -1
// then, else 0.
void text_compose_line(int kind, int line, int *status);

// Reads a text file line by line into the record (upper-cased when asked);
// *status 1 when the file cannot be opened (its message printed) or a
// limit was reached ((2,12) or (1,37)), else 0.
void text_read_file(const char *name, int upper, int kind, int *status);
