// The data-block layout of every item type: the byte offsets of the fields
// of each type's fixed part, the size of the fixed part, and which words of
// it are offsets into the block. These are the bytes of the model file's
// newest layout; builders, resizing, copies, the file layer and the inquiry
// exports all address blocks through these names.
//
// Vectors are three doubles (24 bytes), reals one double, words 32-bit
// integers. A pen word is a PenWord except for the point item, whose word at
// 24 is the pen number alone.
#pragma once
#include <cstddef>
#include <cstdint>

// Item type codes (absolute values of ItemTypeCode).
enum ItemType : int {
    kSurface = 1,
    kSolid = 2,
    kVectorSeries = 3,
    kPipeFirst = 4,
    kPipeLast = 7,
    kBend = 8,
    kTee = 9,
    kSubmodel = 10,
    kArc = 11,
    kIrregular = 13,
    kInstance = 14,
    kAnnotation = 15,
    kDimension = 16,
    kPoint = 17,
    kLine = 18,
    kGdim = 19,
    kProfile = 20,
    kShapeBody = 23,
    kShapeShell = 24,
    kShapeSurface = 25,
    kShapeCurve = 26,
    kCustom = 27,
};

// 1 surface: normal, vertex count n, style word (flags + 8 * style), then
// the offsets of n points and n vertex pen words.
namespace surface_layout {
const size_t normal = 0, count = 24, style = 28, points = 32, words = 36, fixed = 40;
}

// 2 solid (extruded polygon): base normal, extrusion direction, depth, n,
// flag word (bit 0 the flag, bit 1 pens present, bit 2 edge flag 0, bits 3
// and up the style), offsets of the points, the vertex pens and (when bit 1)
// the further pens.
namespace solid_layout {
const size_t normal = 0, direction = 24, depth = 48, count = 56, flags = 60, points = 64, words = 68,
             extra_words = 72, fixed = 80;
}

// 3 vector series: header word (n + 4096 * flag), offsets of the n points
// and their pen words (0 at a move), a word kept as stored.
namespace series_layout {
const size_t header = 0, points = 4, words = 8, spare = 12, fixed = 16;
const int32_t max_points = 4095;
}

// 4-7 pipes: start, end, vector, two sizes, two words, pen word.
namespace pipe_layout {
const size_t start = 0, end = 24, vector = 48, size1 = 72, size2 = 80, word1 = 88, word2 = 92, pen = 96,
             fixed = 104;
}

// 8 bend: seven vectors, two sizes, pen word.
namespace bend_layout {
const size_t points = 0, size1 = 168, size2 = 176, pen = 184, fixed = 192;
}

// 9 tee junction: three vectors, two sizes, pen word.
namespace tee_layout {
const size_t point = 0, u = 24, v = 48, size1 = 72, size2 = 80, pen = 88, fixed = 96;
}

// 10 submodel, 14 solid instance: the placement (origin, scale factors, axis
// matrix row by row), the box (first corner, second corner), three flag
// words around the pen word, the file-name length and the offset of the name.
// Submodel: flags1 = scale flag + 2 * integer (fill and render), flags2 =
// axes flag + 2 * flag, flags3 = 0. Instance: flags1 = scale flag, flags2 =
// axes flag + 2 * solid id, flags3 = negated flag + 8 * integer.
namespace placement_layout {
const size_t origin = 0, scale = 24, axes = 48, box_first = 120, box_second = 144, flags1 = 168, flags2 = 172,
             pen = 176, flags3 = 180, name_length = 184, name = 188, fixed = 192;
}

// 11 arc: centre, unit start direction, unit normal, radius, sweep, pen word.
namespace arc_layout {
const size_t centre = 0, start_dir = 24, normal = 48, radius = 72, sweep = 80, pen = 88, fixed = 96;
}

// 13 irregular solid: normal, second vector, n, flag word (as the solid's),
// offsets of the two point arrays, their two pen arrays and the further pens.
namespace irregular_layout {
const size_t normal = 0, second = 24, count = 48, flags = 52, points1 = 56, points2 = 60, words1 = 64,
             words2 = 68, extra_words = 72, fixed = 80;
}

// 15 annotation: position, angle, height, width factor, occurrence word,
// font word (flags + 256 * font index), anchor code, pen word, line count L,
// offsets of the L line lengths and of the text (0 without text).
namespace annotation_layout {
const size_t position = 0, angle = 24, height = 32, width = 40, occurrence = 48, font = 52, anchor = 56,
             pen = 60, lines = 64, lengths = 68, text = 72, fixed = 80;
}

// 16 dimension: two arrow sizes, two further reals, three points, four
// points, the text position, text angle, height and width factor, a word,
// the flag word (bit 0 texts, bit 3 second pen), the line pen, two arrow
// words, the second pen, the font word, the anchor code, the text pen, the
// line count and the offsets of lengths and text (only with bit 0).
namespace dimension_layout {
const size_t arrow1 = 0, arrow2 = 8, value1 = 16, value2 = 24, points3 = 32, points4 = 104, text_pos = 200,
             text_angle = 224, text_height = 232, text_width = 240, word = 248, flags = 252, pen = 256,
             arrow_type1 = 260, arrow_type2 = 264, pen2 = 268, font = 272, anchor = 276, text_pen = 280,
             lines = 284, lengths = 288, text = 292, fixed = 296;
}

// 17 point: position, pen number, marker character.
namespace point_layout {
const size_t position = 0, pen = 24, marker = 28, fixed = 32;
}

// 18 line: a point, the unit direction, pen word, colour word.
// The line is unbounded: block 24 holds its direction, never a second end point.
namespace line_layout {
const size_t point = 0, direction = 24, pen = 48, colour = 52, fixed = 56;
}

// 19 generic dimension: arrow size, two gaps, text position, five values
// (two text heights, width ratio, angle value, fixed distance), four item
// references (handles) with their element numbers, occurrence word, kind,
// pen words, mode words, font word, anchor code, the text offset and its
// signed length, two link words (handles) and a spare word.
namespace gdim_layout {
const size_t arrow = 0, gap1 = 8, gap2 = 16, text_pos = 24, values = 48, ref1 = 88, elem1 = 92, ref2 = 96,
             elem2 = 100, occurrence = 104, kind = 108, pen = 112, mode1 = 116, mode2 = 120, pen2 = 124,
             font = 128, anchor = 132, text_pen = 136, ref3 = 140, elem3 = 144, ref4 = 148, elem4 = 152,
             text = 156, text_length = 160, link_next = 164, link_prev = 168, spare = 172, fixed = 176;
}

// 20 profile, 23-26 shape-layer items, 27 custom: the placement header
// (origin, scale factors, axis matrix, first box corner = maximum, second =
// minimum) and the words behind it.
namespace shape_layout {
const size_t origin = 0, scale = 24, axes = 48, box_first = 120, box_second = 144;
// 20 profile and 26 curve
const size_t count = 168, pen = 172, shape_id = 176, spare = 180, fixed = 184;
// 23 body, 24 shell, 25 surface
const size_t body_flags = 168, body_spare = 172, body_style = 176, body_pen = 180, body_word = 184,
             body_shape_id = 188, body_fixed = 192;
}

// 27 custom item: placement header, flag word, pen word, custom type, three
// words, the count n of user words and the words themselves (at least the
// space of one).
namespace custom_layout {
const size_t flags = 168, pen = 172, custom_type = 176, word1 = 180, word2 = 184, word3 = 188, count = 192,
             words = 196, fixed = 200;
}

// How item_data_resize treats one offset word of the fixed part.
enum PointerRule { kAlways, kIfSet, kIfGdimText };
struct PointerWord {
    size_t offset;
    PointerRule rule;
};

// Bytes of the fixed part of a type (absolute code); 0 for 12, 21, 22 and
// codes outside 1..27, which have no data block of this layout.
size_t item_fixed_size(int type);
// The offset words of a type's fixed part; count 0 for types without any.
// Returns false for types without a data block.
bool item_pointer_words(int type, const PointerWord **words, int *count);
