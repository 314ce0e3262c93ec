// The creation grammar's tokens of annotations and dimensions: the
// continuation tokens of their data lines, QDIMENSION's steps and the
// question dialogues, and the data words, each read as one of the grammar's
// annotation tokens with its slot or code in value.integer.
#pragma once

enum AnnotationToken {
    kCtAnnotate = 3121,   // a data line of ANNOTATE or QANNOTATE
    kCtDimension,         // a data line of DIMENSION
    kCtQdimStart,         // QDIMENSION: the start point
    kCtQdimEnd,           // the end point
    kCtQdimText,          // a text line
    kCtQdimPosition,      // the position question
    kCtDialogue,          // the answer to a dialogue's question
    kCtDimensionAt,       // DIMENSION run as an answer: the end of the dimension in progress
    kCtAnnotationLast = kCtDimensionAt,

    kOwAnnValue = 3601,   // a number into a value slot
    kOwAnnInteger,        // a number into an integer slot
    kOwAnnSwitch,         // a switch set on
    kOwAnnSwitchEquals,   // "ab=", "un=": "on" or "off" follows
    kOwAnnWord,           // a word follows (justification, occurrence, AR value, "q=")
    kOwAnnText,           // "text="
    kOwAnnPoint,          // a point into a point slot
    kOwDimEnd,            // "e="
    kOwDimWidth,          // "w="
    kOwDimStyle,          // "fill=", "intern=", "ptext="
    kOwAnnOn,
    kOwAnnOff,
    kOwAnnActual,         // "actual" or "a" after "c=": changes nothing
    kOwQdimJ,             // QDIMENSION "j"
};

// The word sets of the reader (beside CreationWordSet).
enum AnnotationWordSet {
    kWordsAnnotationLine = 101,  // "fragment=" on the statement line
    kWordsAnnotation,            // the annotation data words
    kWordsDimension,             // the dimension data words
    kWordsTextsOnly,             // QANNOTATE's data: texts and text files
    kWordsQdimension,            // QDIMENSION's statement line
    kWordsQdimEnd,               // its end step: qualifiers
    kWordsQdimPosition,          // its position question: "yes", "no"
};

// Registers the words of an annotation word set; false for another set.
bool annotation_register_words(int word_set);
// The grammar token of an annotation data word read as token (the
// registered word's number), with its slot or code in *integer; the kind
// of operand that follows in *follows (0 none, 1 a text, 2 a word).
int annotation_word_token(int token, int *integer, int *follows);
