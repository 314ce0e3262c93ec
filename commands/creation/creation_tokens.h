// The token reader of the creation grammar and the actions its statements
// share: option-word sets registered per context, point and number
// operands read by the main grammar's expression rules, qualifiers, the
// framing of data lines (a line end at the keyboard arms the data prompt
// and ends the statement with the definition open), the questions asked in
// the middle of a statement, and the end of a definition.
#pragma once

#include "cmdlang/grammar/semantic_value.h"

// Tokens of the creation grammar beyond the scanner's own. The option
// words are local to the family's statements; the continuation tokens
// stand first in a line typed at one of the family's prompts.
enum CreationToken {
    kOwFragment = 3001,
    kOwInteractive,
    kOwKs,
    kOwK,
    kOwM,
    kOwR,
    kOwAr,
    kOwADot,
    kOwHDot,
    kOwBDot,
    kOwHatch,
    kOwColour,
    kOwTile,
    kOwRender,
    kOwDirection,
    kOwNo,
    kOwYes,
    kOwI,
    kOwC,          // "c" n: an arc inside the outline
    kOwAc,         // "ac" [n]: the same, coordinates changed
    kOwQj,         // interactive digitising, modes 0, 1, 2 ("a" in front:
    kOwAqj,        // coordinates changed)
    kOwQg,
    kOwAqg,
    kOwQl,
    kOwAql,
    kOwPEquals,    // "p=": the point-file trace
    kOwT,          // "t": the cursor point into a point variable
    kOwListA,      // "a" in a side-pen list
    kOwVector,     // GNODE and GUIDE options
    kOwCh,
    kOwMEquals,
    kOwColortext,
    kOwThickness,
    kOwStart,      // arc options of "ac(...)"
    kOwMiddle,
    kOwEnd,
    kOwCenter,
    kOwRadius,
    kOwAngle,
    kOwOrientation,
    kOwHeight,
    kOwLines,
    kOwTangent,
    kOwHeightLetter,  // e, n, u, w, s, d joined to the height (value.integer 1..6)
    kOwOrientC,
    kOwOrientA,
    kOwOrder,      // curve, ellipse, interpolation, profile and projection options
    kOwApproximation,
    kOwPoint,
    kOwU,
    kOwV,
    kOwL,
    kOwRational,
    kOwDeg,
    kOwPeriodic,
    kOwNcpts,
    kOwCpts,
    kOwNknot,
    kOwKnots,
    kOwMultiplicity,
    kOwWeights,
    kOwMin,
    kOwMax,
    kOwX,
    kOwY,
    kOwMaxrad,
    kOwMinrad,
    kOwAngle1,
    kOwAngle2,
    kOwSense,
    kOwPoints,
    kOwType,
    kOwTolerance,
    kOwErase,
    kOwId,
    kOwRShape,       // PUNCH and EJECT shapes: "r=", "c=", "f=", "b=", "s="
    kOwCShape,
    kOwFShape,
    kOwBShape,
    kOwSShape,
    kOwJ,            // "j": the shape is digitised
    kOwE,            // "e=": the pen of the punched pieces
    kOwPenT,         // "t" n in that pen list
    kOwIsland,       // FLOOD options
    kOwIslandEquals,
    kOwPartition,
    kOwPfile,
    kOwRouteDirection,  // ROUTE's "direction=": the point itself

    kCtLines = 3101,      // a data line of LINES
    kCtFaces,             // a data line of a FACES outline
    kCtFacesExtrude,      // the answer: extruded?
    kCtFacesTop,          // the answer: topped?
    kCtSolid,             // a data line of a SOLID or HOLLOW outline
    kCtSolidExtrude,      // the answer: the extrusion vector
    kCtPunch,             // a data line of a PUNCH polygon
    kCtRoute,             // a data line of a ROUTE strip
    kCtLast = kCtRoute,

    kTkPoint = 3201,      // a point expression (value.point)
    kTkNumber,            // a number expression (value.number)
    kTkQualifier,         // A, H or B written as a word (flags set already)
    kTkDashed,            // "$" before a point (flag set already)
    kTkSemicolon,
    kTkLineEnd,
    kTkPromptEnd,         // a line end at a data prompt of the keyboard
    kTkEndOfInput,
    kTkPointRange,        // a range of point variables (value.ref: name, first index, last)
    kTkPointPens,         // a point followed by a side-pen list (value.point)
    kTkPenListOpen,       // the "(" that opens a side-pen list
    kTkCountSeparator,    // "*" after a count in a side-pen list
    kTkName,              // a variable name (value.text)
    kTkText,              // a text expression (value.text)
    kTkArcOpen,           // the "(" of the arc options after "ac"
    kTkReference,         // a variable named (value.ref: name, element index or 0) or a number (name empty)

    // GDIMENSION's option words, each read as one of the grammar's
    // g-dimension tokens with its field or value number in value.integer.
    kGdimWordFirst = 3301,
    kOwGdimField = 3401,  // one number into a field
    kOwGdimPair,          // two numbers into a field and the next (a reference)
    kOwGdimWord,          // a word: justification (11) or occurrence (12)
    kOwGdimFlag,          // a switch set to 1
    kOwGdimValue,         // one number into a value
    kOwGdimValuePair,     // two numbers into a value and the next
    kOwGdimPosition,      // the text position
    kOwGdimText,          // a text into text 0 or 1
};

// CreationWordSet: the option words a context registers.
enum CreationWordSet {
    kWordsNone = 0,
    kWordsLinesStatement,  // LINES: its attributes and the point-data words
    kWordsFacesStatement,  // FACES attributes
    kWordsSolidStatement,  // SOLID, HOLLOW attributes and the point-data words
    kWordsPointData,       // the point-data words
    kWordsFacesExtrude,    // "no", "r" and the qualifiers
    kWordsFacesTop,        // "no", "yes"
    kWordsSolidExtrude,    // "i*" and the qualifiers
    kWordsNode,            // GNODE options
    kWordsGuide,           // GUIDE options
    kWordsArcOptions,      // the arc options inside "ac(...)"
    kWordsSplineLine,      // BEZIER, CSPLINE, BSPLINE: "fragment=" on the statement line
    kWordsSplineData,      // BEZIER and CSPLINE options
    kWordsBsplineData,     // BSPLINE options
    kWordsCurve,           // CURVE options
    kWordsEllipse,         // ELLIPSE options
    kWordsInterpolate,     // INTERPOLATE options
    kWordsProfile,         // PROFILE options
    kWordsProjection,      // PROJECTION options
    kWordsPunch,           // PUNCH shapes and pens
    kWordsEject,           // EJECT shapes
    kWordsFlood,           // FLOOD options
    kWordsGdim,            // GDIMENSION options
    kWordsEntity,          // ENTITY options
    kWordsRouteStatement,  // ROUTE attributes
    kWordsRouteData,       // ROUTE data: the point-data words
};

// The reader of the generated parser.
int crt_yylex(SemanticValue *value);
void crt_yyerror(const char *message);

// Context changes made by the actions.
void crt_set_words(int word_set);

// The attribute list ended: the kind's start hook runs, and the words of
// the data are registered.
void crt_attributes_end(int word_set);
// A point of the data: added, then the closed test of faces and solids;
// 1 when the outline closed and its question was asked (the statement
// ends), else 0.
int crt_point(const double point[3]);
// The closed test after a point whose side-pen list was read.
int crt_after_point(void);
int crt_close_outline(int moved);
// The data ended with a terminator (pushed back for the main grammar): the
// kind's execute, the default prompt back.
void crt_data_end(int terminator);
// A line end at the keyboard: the definition stays open for the data
// prompt's next line.
void crt_data_open(void);
// "!" on a continuation line: the definition is cancelled.
void crt_cancel(void);
// Answers of FACES and SOLID. After the extrusion point of faces: the side
// faces, then the top-face question (1), or 0 when the outline was refused.
int crt_faces_after_extrusion(void);
void crt_faces_build(int terminator, int topped);
void crt_solid_build(int terminator);
void crt_question_again(void);
// A line end alone after the solid's question: asked again at the
// keyboard; elsewhere the solid is built from what it has.
void crt_solid_missing(int terminator);
// The end of GNODE and GUIDE: the terminator (0 none) goes back to the
// input and the item is built.
void crt_marker_end(int terminator);
// "c" n and "ac" n: the cursor point into point slot 8, then the arc's
// points (moved: the coordinate-changed flag first).
void crt_arc_in_outline(int segments, int moved);
// The start of "ac" [n] "(" options ")": the coordinate-changed flag and
// the cursor point into point slot 8 before the options are read.
void crt_arc_begin(void);
// A range of point variables: each element that can be read is added.
int crt_point_range(const SemanticValue &range);
// n "[" items "]": the bracketed items are read n times; 0 when the list
// cannot be repeated (no closing bracket, or too long).
int crt_repeat(int n);
// The statement's result (0, or 1 at the end of the input inside it).
void crt_set_result(int result);

// The curve and shape statements (curve_statements.cpp).
// Which of BEZIER (2), CSPLINE (1) and BSPLINE (3) is being read.
void crt_spline_begin(int kind);
// The line end after the statement line of a spline: at the keyboard the
// dialogue starts (1: the statement ends); elsewhere the options follow on
// the next line (0).
int crt_spline_line_end(void);
// The data words of the spline being read.
void crt_spline_data_words(void);
// "fragment=" n among the options: the start code of BEZIER and CSPLINE,
// the fragment of BSPLINE.
void crt_spline_fragment_option(int n);
void crt_spline_execute(void);
// The end of a one-line statement: the terminator (0 none) goes back.
void crt_statement_end(int terminator);
// "points=" of INTERPOLATE: the range of a reference token.
void crt_interpolate_points(const SemanticValue &range);

// The one-line forms of PUNCH: the shape or seed point is kept until the
// statement's pen list has been read, then cut.
void crt_punch_shape(int shape, int form, const double a[3], const double b[3]);
void crt_punch_seed(const double point[3]);
void crt_punch_run(void);
// "jus=" (field 11) or "occ=" (12) of GDIMENSION: the word as a
// justification or occurrence; 0 (after its message) when it is not one.
int crt_gdim_word(int field, const char *word);
// "island=" with a range of point variables.
void crt_flood_island_range(const SemanticValue &range);

// Runs the family grammar on the statement whose first token is queued.
int parse_creation_statement(void);
