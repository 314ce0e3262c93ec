// The sheet-metal statements: start values, option words, setters and the
// final checks.
#include "commands/solids/statements/sheet_metal.h"

#include <cstring>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/scanner/option_words.h"

namespace {

struct SheetOption {
    const char *word;
    int minimum;
    SheetField field;
};

struct SheetStatement {
    int command;
    std::vector<SheetOption> options;
};

constexpr SheetKind kKinds[kSheetFieldCount] = {
    kShInt,    kShNumber, kShNumber, kShText,   kShText,   kShName,   kShInt,    kShNumber, kShNumber,
    kShNumber, kShText,   kShInt,    kShInt,    kShInt,    kShNumber, kShInt,    kShInt,    kShInt,
    kShInt,    kShInt,    kShInt,    kShInt,    kShNumber, kShNumber, kShNumber, kShNumber, kShNumber,
    kShNumber, kShNumber, kShNumber, kShNumber, kShInt,    kShInt,    kShInt,    kShInt,    kShInt,
    kShInt,    kShInt,    kShInt,    kShPair,   kShPair,   kShPair};

const std::vector<SheetStatement> &statements() {
    static const std::vector<SheetStatement> table = {
        {CMD_SHMANA, {{"face=", 1, kShFace}, {"thickness=", 1, kShThickness}}},
        {CMD_BENDANA,
         {{"face=", 1, kShFace}, {"l=", 1, kShBendLength}, {"funcl=", 2, kShFuncl}, {"material=", 1, kShMaterial}}},
        {CMD_SATSAVE, {{"file=", 1, kShFile}}},
        {CMD_BENDIT,
         {{"edge=", 1, kShEdgeLabel},
          {"radius=", 1, kShRadius},
          {"l=", 1, kShBendLength},
          {"funcl=", 5, kShFuncl},
          {"funcr=", 5, kShFuncr}}},
        {CMD_CUTIT,
         {{"edge=", 1, kShCutEdge}, {"face=", 1, kShCutFace}, {"spacing=", 1, kShCutSpacing}, {"type=", 1, kShCutType}}},
        {CMD_UNFOLD, {{"bend=", 1, kShUnfoldBend}, {"shm=", 1, kShSheet}}},
        {CMD_FOLD, {{"bend=", 1, kShFoldBend}, {"shm=", 1, kShSheet}}},
        {CMD_ADDBEND,
         {{"shm=", 2, kShSheet},        {"edgelabel=", 1, kShEdgeLabel}, {"cont=", 1, kShContour},
          {"radius=", 1, kShRadius},    {"angle=", 2, kShAngle},         {"length=", 2, kShFlangeLength},
          {"sl1=", 3, kShSl1},          {"sl2=", 3, kShSl2},             {"width=", 1, kShWidth},
          {"offx=", 4, kShOffx},        {"offy1=", 5, kShOffy1},         {"offy2=", 5, kShOffy2},
          {"reltype=", 4, kShReliefType}, {"relwidth=", 4, kShRelWidth}, {"relext=", 4, kShRelExt},
          {"type=", 1, kShBendType},    {"vlab=", 1, kShValueLabel},     {"devel=", 1, kShDevel},
          {"funcl=", 1, kShFuncl}}},
        {CMD_INSBEND,
         {{"shm=", 2, kShSheet},
          {"cont=", 1, kShContour},
          {"start=", 2, kShStart},
          {"end=", 1, kShEnd},
          {"axis=", 2, kShAxis},
          {"radius=", 1, kShRadius},
          {"angle=", 2, kShAngle},
          {"devel=", 1, kShDevel},
          {"funcl=", 1, kShFuncl}}},
        {CMD_EDTBEND,
         {{"shm=", 2, kShSheet},       {"edgelabel=", 1, kShEdgeLabel}, {"radius=", 1, kShRadius},
          {"angle=", 1, kShAngle},     {"devel=", 1, kShDevel},         {"funcl=", 1, kShFuncl},
          {"offx=", 4, kShOffx},       {"offy1=", 5, kShOffy1},         {"offy2=", 5, kShOffy2},
          {"reltype=", 4, kShReliefType}, {"relwidth=", 4, kShRelWidth}, {"relext=", 4, kShRelExt},
          {"vlab=", 1, kShValueLabel}}},
        {CMD_SHSPLIT, {{"shmid=", 1, kShSheet}, {"bend=", 1, kShSplitBend}}},
        {CMD_SHMERGE,
         {{"shm1=", 4, kShShm1},
          {"shm2=", 4, kShShm2},
          {"cont1=", 5, kShCont1},
          {"cont2=", 5, kShCont2},
          {"edge1=", 5, kShEdge1},
          {"edge2=", 5, kShEdge2},
          {"radius=", 1, kShRadius},
          {"l=", 1, kShDevel},
          {"angle=", 1, kShAngle},
          {"funcl=", 5, kShFuncl},
          {"unite=", 1, kShUnite}}},
    };
    return table;
}

int g_command = 0;  // the statement whose start action ran last

const SheetStatement *find(int command) {
    for (const SheetStatement &s : statements())
        if (s.command == command) return &s;
    return nullptr;
}

void refuse() { cmd_report_line("Syntax error", kSeverityError, 1, 1, 1, 0); }

}  // namespace

SheetMetalParams &sheet_metal_params() {
    static SheetMetalParams params;
    return params;
}

bool sheet_metal_command(int command) { return command != CMD_EBENDS && find(command) != nullptr; }

int sheet_metal_kind(int token) {
    const int field = token - kSheetFirstToken;
    return field >= 0 && field < kSheetFieldCount ? kKinds[field] : -1;
}

void sheet_metal_start(int command) {
    g_command = command;
    SheetMetalParams &p = sheet_metal_params();
    auto ints = [&](std::initializer_list<SheetField> fields, int v) {
        for (SheetField f : fields) p.ints[f] = v;
    };
    auto reals = [&](std::initializer_list<SheetField> fields, double v) {
        for (SheetField f : fields) p.reals[f] = v;
    };
    auto texts = [&](std::initializer_list<SheetField> fields) {
        for (SheetField f : fields) p.texts[f].clear();
    };
    switch (command) {
        case CMD_SHMANA: ints({kShFace}, -1); reals({kShThickness}, -1.0); break;
        case CMD_BENDANA:
            ints({kShFace}, -1);
            reals({kShBendLength}, 0.0);
            texts({kShFuncl, kShMaterial});
            break;
        case CMD_SATSAVE: texts({kShFile}); break;
        case CMD_BENDIT:
            ints({kShEdgeLabel}, -1);
            reals({kShRadius, kShBendLength}, 0.0);
            texts({kShFuncl, kShFuncr});
            break;
        case CMD_CUTIT:
            ints({kShCutEdge, kShCutFace}, -1);
            reals({kShCutSpacing}, 0.0);
            ints({kShCutType}, 1);
            break;
        case CMD_UNFOLD: ints({kShSheet, kShUnfoldBend}, -1); break;
        case CMD_FOLD: ints({kShSheet, kShFoldBend}, -1); break;
        case CMD_ADDBEND:
            ints({kShSheet, kShBendType}, 0);
            ints({kShContour, kShEdgeLabel, kShValueLabel, kShReliefType}, -1);
            reals({kShRadius, kShAngle, kShDevel, kShFlangeLength, kShWidth, kShSl1, kShSl2, kShOffx, kShOffy1,
                   kShOffy2, kShRelWidth, kShRelExt},
                  0.0);
            texts({kShFuncl});
            break;
        case CMD_INSBEND:
            ints({kShSheet}, 0);
            ints({kShContour}, -1);
            reals({kShRadius, kShAngle, kShDevel}, 0.0);
            texts({kShFuncl});
            for (SheetField f : {kShStart, kShEnd, kShAxis}) std::memset(p.pairs[f], 0, sizeof p.pairs[f]);
            break;
        case CMD_EDTBEND:
            ints({kShSheet}, 0);
            reals({kShRadius, kShDevel}, -1.0);
            reals({kShAngle}, -999.0);
            ints({kShValueLabel, kShReliefType}, -1);
            reals({kShOffx, kShOffy1, kShOffy2, kShRelWidth, kShRelExt}, 0.0);
            texts({kShFuncl});
            break;
        case CMD_SHSPLIT: ints({kShSheet, kShSplitBend}, -1); break;
        case CMD_SHMERGE:
            ints({kShShm1, kShShm2, kShCont1, kShCont2, kShEdge1, kShEdge2}, -1);
            ints({kShUnite}, 0);
            reals({kShRadius, kShDevel}, -1.0);
            reals({kShAngle}, -999.0);
            texts({kShFuncl});
            break;
        default: return;
    }
    const SheetStatement *s = find(command);
    for (const SheetOption &o : s->options) primer_add(kSheetFirstToken + o.field, o.word, o.minimum);
}

void sheet_metal_set_int(int field, int value) {
    if (field < 0 || field >= kSheetFieldCount) return;
    if (g_command == CMD_ADDBEND && field == kShBendType && (value < 0 || value > 2)) return refuse();
    sheet_metal_params().ints[field] = value;
}

void sheet_metal_set_number(int field, double value) {
    if (field < 0 || field >= kSheetFieldCount) return;
    if (field == kShCutType) {
        // CUTIT's type is kept as an integer.
        sheet_metal_params().ints[field] = int(value);
        return;
    }
    if (g_command == CMD_ADDBEND && (field == kShSl1 || field == kShSl2) && !(value > -90.0 && value < 90.0))
        return refuse();
    sheet_metal_params().reals[field] = value;
}

void sheet_metal_set_text(int field, const char *text) {
    if (field < 0 || field >= kSheetFieldCount) return;
    sheet_metal_params().texts[field] = text ? text : "";
}

void sheet_metal_set_pair(int field, const double first[3], const double second[3]) {
    if (field < 0 || field >= kSheetFieldCount) return;
    std::memcpy(sheet_metal_params().pairs[field][0], first, 3 * sizeof(double));
    std::memcpy(sheet_metal_params().pairs[field][1], second, 3 * sizeof(double));
}

void sheet_metal_check(void) {
    const SheetMetalParams &p = sheet_metal_params();
    const int *i = p.ints;
    const double *r = p.reals;
    bool ok = true;
    switch (g_command) {
        case CMD_SHMANA: ok = i[kShFace] != -1 && r[kShThickness] >= 0.0; break;
        case CMD_BENDANA: ok = i[kShFace] != -1; break;
        case CMD_SATSAVE: ok = !p.texts[kShFile].empty(); break;
        case CMD_BENDIT:
        case CMD_ADDBEND: ok = i[kShEdgeLabel] != -1 && r[kShRadius] > 0.0; break;
        case CMD_CUTIT: ok = i[kShCutEdge] != -1 && r[kShCutSpacing] > 0.0; break;
        case CMD_INSBEND: ok = i[kShContour] != -1 && r[kShRadius] > 0.0; break;
        case CMD_EDTBEND: {
            const double a = r[kShAngle];
            ok = (r[kShRadius] > 0.0 || r[kShRadius] == -1.0) &&
                 (a == -999.0 || (a != 0.0 && a >= -180.0 && a <= 180.0)) &&
                 (r[kShDevel] >= 0.0 || r[kShDevel] == -1.0);
            break;
        }
        case CMD_SHSPLIT: ok = i[kShSheet] != -1 && i[kShSplitBend] != -1; break;
        case CMD_SHMERGE:
            for (SheetField f : {kShShm1, kShShm2, kShCont1, kShCont2, kShEdge1, kShEdge2}) ok = ok && i[f] != -1;
            ok = ok && r[kShRadius] != -1.0 && r[kShAngle] != -999.0;
            break;
        default: break;  // UNFOLD and FOLD check nothing
    }
    if (!ok) refuse();
}

void ebends_start(void) {
    SheetMetalParams &p = sheet_metal_params();
    p.bends_name.clear();
    p.bends_index = -1;
}

void ebends_set_variable(const char *name, int index) {
    // A plain variable cannot hold the list of bends.
    if (index < 1) return;
    SheetMetalParams &p = sheet_metal_params();
    p.bends_name = name ? name : "";
    p.bends_index = index;
}

void ebends_check(void) {
    const SheetMetalParams &p = sheet_metal_params();
    if (p.bends_name.empty() || p.bends_index < 1) refuse();
}
