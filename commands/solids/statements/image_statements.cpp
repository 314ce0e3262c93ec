// The raster-image and mapping statements' words, by statement in
// registration order.
#include "commands/solids/statements/image_statements.h"

#include <string>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/command_tokens.h"
#include "commands/family/family_parser.h"
#include "commands/solids/solid_tokens.h"

static_assert(int(kIvFlag) == int(kSoR) && int(kIvRange) == int(kSoB) && int(kIvTypeWord) == int(kSoI),
              "image words stand on the solid statements' option tokens");

namespace {

int g_command = 0;
bool g_bare_variable = false;

const FamilyOptionWord kClo = {kIvInteger, "clo=", 3}, kW = {kIvInteger, "w=", 1};

std::vector<FamilyOptionWord> words_of(int command) {
    switch (command) {
        case CMD_OVERLAY:
            return {kClo, {kIvFlag, "on", 2}, {kIvFlag, "off", 3}, {kIvFlag, "kill", 3}, {kIvName, "file=", 1},
                    {kIvPoint, "p=", 1}, {kIvInteger, "r=", 1}, {kIvNumber, "s=", 1}, {kIvInteger, "m=", 1},
                    {kIvFlag, "b2p", 3}, {kIvFlag, "inv", 3}, {kIvType, "typ=", 3}, {kIvTypeWord, "ras", 3},
                    {kIvTypeWord, "key", 3}, {kIvInteger, "tol=", 3}, {kIvFlag, "no", 2},
                    {kIvInteger, "window=", 1}};
        case CMD_DITHER: return {kClo, kW};
        case CMD_BRIGHTEN: return {kClo, kW, {kIvInteger, "p=", 1}};
        case CMD_SMOOTH: return {kClo, {kIvInteger, "p=", 1}, kW};
        case CMD_BRUSH: return {kClo, kW, {kIvInteger, "s=", 1}, {kIvInteger, "m=", 1}};
        case CMD_ROTATE: return {kClo, kW, {kIvNumber, "a=", 1}, {kIvPoint, "p=", 1}};
        case CMD_SCALE: return {kClo, kW, {kIvNumber, "x=", 1}, {kIvNumber, "y=", 1}};
        case CMD_SQUAREUP:
            return {kClo, kW, {kIvNumber, "r=", 1}, {kIvNumber, "s=", 1}, {kIvNumber, "lx=", 2},
                    {kIvNumber, "ly=", 2}, {kIvRange, "p=", 1}};
        case CMD_CALIBRATE:
            return {kClo, kW, {kIvRange, "p=", 1}, {kIvNumber, "d=", 1}, {kIvNumber, "f=", 1},
                    {kIvRange, "m=", 1}, {kIvInteger, "typ=", 3}};
        case CMD_TRIM: return {kClo, kW, {kIvFlag, "off", 3}, {kIvRange, "p=", 1}};
        case CMD_RSHIFT: return {kClo, kW, {kIvPoint, "p=", 1}};
        case CMD_RASTER:
            return {kClo, {kIvName, "file=", 1}, {kIvInteger, "cmp=", 3}, {kIvFlag, "on", 2},
                    {kIvInteger, "type=", 3}, {kIvNumber, "s=", 1}, {kIvRange, "p=", 1}, {kIvIntPair, "res=", 1}};
        case CMD_RFILTERS:
            return {kClo, {kIvInteger, "type=", 3}, kW, {kIvInteger, "s=", 1}, {kIvPointPair, "p=", 1}};
        case CMD_RCOPY: return {{kIvIntPair, "clo=", 3}, kW, {kIvRange, "p=", 1}, {kIvPointPair, "j=", 1}};
        case CMD_RINFO: return {kClo, {kIvPntVar, "p=", 1}, {kIvStrVar, "s=", 1}, {kIvNumVar, "n=", 1}};
        case CMD_ANIMATE:
            return {{kIvInteger, "sf=", 2}, {kIvInteger, "ef=", 2}, {kIvInteger, "w=", 1}, {kIvInteger, "h=", 1},
                    {kIvText, "p=", 1},     {kIvInteger, "af=", 2}, {kIvInteger, "bf=", 2}, {kIvFlag, "add", 3},
                    {kIvFlag, "free", 3}};
        case CMD_PLAY:
            return {{kIvInteger, "sf=", 2}, {kIvInteger, "ef=", 2}, {kIvNumber, "t=", 1}, {kIvFlag, "reverse", 1}};
        case CMD_MAP:
            return {{kIvRange, "i=", 1}, {kIvName, "f=", 1}, {kIvNumber, "r=", 1}, {kIvNumber, "m=", 1},
                    {kIvPointPair, "b=", 1}};
        case CMD_MGRID:
            return {{kIvNumber, "x=", 1}, {kIvNumber, "y=", 1}, {kIvName, "f=", 1}, {kIvPointPair, "b=", 1}};
        case CMD_MSURFACE:
            return {{kIvNumber, "x=", 1}, {kIvNumber, "y=", 1}, {kIvInteger, "f=", 1}, {kIvPointPair, "b=", 1},
                    {kIvName, "s=", 1},   {kIvInteger, "h=", 1}, {kIvInteger, "col=", 3}, {kIvInteger, "til=", 3}};
        default: return {};
    }
}

}  // namespace

bool image_command(int command) {
    switch (command) {
        case CMD_OVERLAY: case CMD_RFIT: case CMD_CALIBRATE: case CMD_SQUAREUP: case CMD_SCALE: case CMD_RSHIFT:
        case CMD_BRIGHTEN: case CMD_RASTER: case CMD_TRIM: case CMD_ROTATE: case CMD_DITHER: case CMD_SMOOTH:
        case CMD_BRUSH: case CMD_RCOPY: case CMD_RFILTERS: case CMD_RINFO: case CMD_ANIMATE: case CMD_PLAY:
        case CMD_MAP: case CMD_MGRID: case CMD_MSURFACE: case CMD_MPOINT:
            return true;
        default: return false;
    }
}

void image_start(int command) {
    g_command = command;
    g_bare_variable = false;
    const std::vector<FamilyOptionWord> rows = words_of(command);
    if (!rows.empty()) family_register_words(rows.data(), int(rows.size()));
}

void image_note_bare_variable(void) { g_bare_variable = true; }

void image_statement_run(void) {
    if (g_bare_variable && g_command != CMD_MGRID) {
        cmd_report_line("Syntax error", kSeverityError, 1, 1, 1, 0);
        return;
    }
    const bool mapping = g_command == CMD_MAP || g_command == CMD_MGRID || g_command == CMD_MSURFACE ||
                         g_command == CMD_MPOINT;
    cmd_error(mapping ? "the mapping of raster images is not available" : "raster images are not available");
}
