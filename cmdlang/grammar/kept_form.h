// The kept form of one statement line: the tokens the parser read from the
// line, compiled once into a short program over resolved variable slots,
// and the routine that runs the program. Only the statements of a loop's
// body that are common and whose every step is known compile (assignments
// of numbers, texts and points with the usual operators and functions, and
// NEXT); any other line keeps being parsed. The program computes each value
// by the very routines and in the very order the grammar's actions use, so
// its results are the parser's to the last bit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One token as the parser read it.
struct KeptToken {
    int token = 0;
    std::string text;
};

enum class KeptOp : uint8_t {
    Number,     // push number
    NumVar,     // push *slot
    Add,
    Sub,
    Mul,
    Div,        // refused when the divisor is zero (the parser warns)
    Power,
    Negate,
    Function,   // fn_number_of_number(arg, pop)
    Length,     // fn_len(pop text)
    Text,       // push texts[arg]
    TextVar,    // push the slot's text (refused for a query string)
    TextFunction,  // fn_text_of_text(arg, pop text)
    Format,     // fn_fmt(pop number, gv_int(pop number))
    Join,       // the second text appended to the first
    Empty,      // push the empty text
    PointVar,   // push the slot's point (refused while undefined)
    Point3,     // three numbers into a point
    PlainMode,  // coord_set_mode(0)
    Direction,  // a later term's direction word (arg: its axis code)
    Component,  // coord_add_component(pop number, the top point)
    // An operator whose right operand is a number or a variable, fused
    // with that push: the top becomes top op operand, in that order.
    AddNumber,
    SubNumber,
    MulNumber,
    DivNumber,  // refused as Div is
    AddVar,
    SubVar,
    MulVar,
    DivVar,
    SquareRoot,  // fn_square_root(pop), SQRT's own routine
    // Direction, a number or a variable, and Component in one step:
    // coord_step(arg, the operand, the top point).
    StepNumber,
    StepVar,
    // SQRT of a variable in one step: push fn_square_root(*slot).
    SquareRootVar,
};

struct KeptStep {
    KeptOp op = KeptOp::Number;
    int arg = 0;
    double number = 0;
    void *slot = nullptr;
};

enum KeptKind {
    kKeptNone = 0,
    kKeptNumber = 1,  // numeric variable = number
    kKeptText = 2,    // string variable = text
    kKeptPoint = 3,   // point variable = point
    kKeptNext = 4,    // NEXT of a numeric variable
};

// The deepest any of the runner's stacks may grow.
constexpr int kKeptDepth = 24;

struct KeptForm {
    int kind = kKeptNone;
    std::string name;  // the target variable, as the grammar's reference holds it
    void *target = nullptr;  // its slot (variable_slots.h)
    std::vector<KeptStep> steps;
    std::vector<std::string> texts;
    // Every step works on numbers only: kept_number runs the program.
    bool numbers_only = false;
};

// Compiles the tokens of one run of the parser (the statement's tokens,
// its line end and the line end read again): false when the line is not
// one the kept forms cover, or a variable it names does not exist.
bool kept_compile(const std::vector<KeptToken> &tokens, KeptForm *form);

// The value a program computes.
struct KeptValue {
    double number = 0;
    double point[3] = {0, 0, 0};
    char text[256];  // set by a program whose value is a text
};

// Runs the program: false, before anything outside the program changed but
// the coordinate input's mode and axis (which the parser sets again), when
// a step would have printed a message or read a value the general way.
bool kept_evaluate(const KeptForm &form, KeptValue *value);
// The same for a program of numbers only (numbers_only), its value into
// *number.
bool kept_number(const KeptForm &form, double *number);
