// The rendering statements' words, by statement in registration order.
#include "commands/solids/statements/rendering_statements.h"

#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/command_tokens.h"
#include "commands/family/family_parser.h"
#include "commands/solids/solid_tokens.h"

static_assert(int(kRvNumber) == int(kSoF) && int(kRvValueWord) == int(kSoR) && int(kRvCover) == int(kSoAng),
              "rendering words stand on the solid statements' option tokens");

namespace {

struct Word {
    const char *text;
    char kind;  // n i p t s o x v c u w, or 0 for value words and switches
    int minimum;
    int token;  // for kind 0
};

int token_of(const Word &w) {
    switch (w.kind) {
        case 'n': return kRvNumber;
        case 'i': return kRvInteger;
        case 'p': return kRvPoint;
        case 't': return kRvTriple;
        case 's': return kRvSwitch;
        case 'o': return kRvName;
        case 'x': return kRvText;
        case 'v': return kRvNumVar;
        case 'c': return kRvCover;
        case 'u': return kRvSub;
        case 'w': return kRvVis;
        default: return w.token;
    }
}

const Word kOn = {"on", 0, 2, kSoOn}, kOff = {"off", 0, 3, kSoOff};
const Word kQuestion[] = {{"out=", 'o', 3, 0}, {"ver=", 's', 3, 0}};

std::vector<Word> words_of(int command) {
    auto value = [](const char *t) { return Word{t, 0, 1, kRvValueWord}; };
    switch (command) {
        case CMD_LIGHT:
            return {kOn, kOff, kOn, kOff, kOn, kOff, {"l=", 'i', 1, 0}, {"typ=", 'i', 3, 0},
                    {"col=", 't', 3, 0}, {"int=", 'n', 3, 0}, {"pos=", 'p', 3, 0}, {"dir=", 'p', 3, 0},
                    {"fal=", 'i', 3, 0}, {"can=", 'n', 3, 0}, {"bdi=", 'n', 3, 0}, {"cda=", 'n', 3, 0},
                    {"sha=", 's', 3, 0}, {"res=", 'i', 3, 0}, {"qua=", 'i', 3, 0}, {"sof=", 'n', 3, 0},
                    kQuestion[0], kQuestion[1]};
        case CMD_BACKDROP:
            // "on" and "off" are the values of "dup=" and "ver=" only.
            return {{"typ=", 'i', 3, 0}, {"bkc=", 't', 3, 0}, {"btc=", 't', 3, 0}, {"clc=", 't', 3, 0},
                    {"col=", 't', 3, 0}, {"det=", 'i', 3, 0}, {"fil=", 'x', 3, 0}, {"sca=", 'n', 3, 0},
                    {"tpc=", 't', 3, 0}, {"var=", 'v', 3, 0}, kQuestion[0], kQuestion[1],
                    {"dup=", 's', 3, 0}, {"xoff=", 'i', 3, 0}, {"yoff=", 'i', 3, 0}, {"xmax=", 'i', 3, 0},
                    {"ymax=", 'i', 3, 0}, kOn, kOff, kOn, kOff};
        case CMD_DISPLACEMENT:
            return {{"sta=", 'i', 3, 0}, {"amp=", 'n', 3, 0}, {"ble=", 'n', 3, 0}, {"ced=", 'n', 3, 0},
                    {"det=", 'i', 3, 0}, {"rad=", 'n', 3, 0}, {"sca=", 'n', 3, 0}, {"sep=", 'n', 3, 0},
                    {"sha=", 'i', 3, 0}, {"cam=", 'n', 3, 0}, {"dam=", 'n', 3, 0}, {"dsc=", 'n', 3, 0},
                    {"dth=", 'n', 3, 0}, kQuestion[0], kQuestion[1], kOn, kOff};
        case CMD_PATTERN:
            return {{"sta=", 'i', 3, 0}, {"axd=", 'p', 3, 0}, {"bkc=", 't', 3, 0}, {"bac=", 't', 3, 0},
                    {"bo1=", 't', 3, 0}, {"bo2=", 't', 3, 0}, {"bo3=", 't', 3, 0}, {"bo4=", 't', 3, 0},
                    {"brc=", 't', 3, 0}, {"brh=", 'n', 3, 0}, {"brw=", 'n', 3, 0}, {"clc=", 't', 3, 0},
                    {"col=", 't', 3, 0}, {"dwc=", 't', 3, 0}, {"det=", 'i', 3, 0}, {"eds=", 'n', 3, 0},
                    {"evc=", 't', 3, 0}, {"fil=", 'x', 3, 0}, {"fuz=", 'n', 3, 0}, {"lwc=", 't', 3, 0},
                    {"lis=", 'n', 3, 0}, {"mix=", 'n', 3, 0}, {"moc=", 't', 3, 0}, {"mos=", 'n', 3, 0},
                    {"noi=", 'n', 3, 0}, {"nos=", 'n', 3, 0}, {"odc=", 't', 3, 0}, {"pas=", 'i', 3, 0},
                    {"poa=", 'p', 3, 0}, {"rad=", 'n', 3, 0}, {"sca=", 'n', 3, 0}, {"sep=", 'n', 3, 0},
                    {"siz=", 'n', 3, 0}, {"spc=", 't', 3, 0}, {"var=", 'v', 3, 0}, {"vec=", 'p', 3, 0},
                    {"ves=", 'n', 3, 0}, kQuestion[0], kQuestion[1], kOn, kOff};
        case CMD_FOREGROUND:
            return {{"typ=", 'i', 3, 0}, {"nea=", 'n', 3, 0}, {"far=", 'n', 3, 0}, {"bco=", 't', 3, 0},
                    {"fds=", 'n', 3, 0}, {"fco=", 't', 3, 0}, kQuestion[0], kQuestion[1], kOn, kOff};
        case CMD_TRANSPARENCY:
            return {{"sta=", 'i', 3, 0}, {"col=", 't', 3, 0}, {"cov=", 'c', 3, 0}, {"fuz=", 'n', 3, 0},
                    {"hei=", 'n', 3, 0}, {"sca=", 'n', 3, 0}, {"spa=", 'n', 3, 0}, {"wid=", 'n', 3, 0},
                    kQuestion[0], {"ver=", 'c', 3, 0}, kOn, kOff};
        case CMD_STATE:
            return {{"sta=", 'i', 3, 0}, {"pat=", 'i', 3, 0}, {"ref=", 'i', 3, 0}, {"dis=", 'i', 3, 0},
                    {"tra=", 'i', 3, 0}, {"spa=", 'i', 3, 0}, kQuestion[0], kQuestion[1], kOn, kOff};
        case CMD_SPACE:
            return {{"sta=", 'i', 3, 0}, {"asr=", 'n', 3, 0}, {"axd=", 'p', 3, 0}, {"cep=", 'p', 3, 0},
                    {"las=", 'n', 3, 0}, {"los=", 'n', 3, 0}, {"nor=", 'p', 3, 0}, {"ori=", 'p', 3, 0},
                    {"sca=", 'n', 3, 0}, {"sal=", 'n', 3, 0}, {"sar=", 'n', 3, 0}, {"upv=", 'p', 3, 0},
                    kQuestion[0], kQuestion[1], kOn, kOff};
        case CMD_REFLECTANCE:
            return {{"sta=", 'i', 3, 0}, {"amf=", 'n', 3, 0}, {"dif=", 'n', 3, 0}, {"exp=", 'n', 3, 0},
                    {"mir=", 'n', 3, 0}, {"rou=", 'n', 3, 0}, {"spc=", 't', 3, 0}, {"spf=", 'n', 3, 0},
                    {"rfr=", 'n', 3, 0}, {"rfg=", 'n', 3, 0}, {"rfb=", 'n', 3, 0}, {"abr=", 'n', 3, 0},
                    {"abg=", 'n', 3, 0}, {"abb=", 'n', 3, 0}, {"trf=", 'n', 3, 0}, {"rff=", 'n', 3, 0},
                    kQuestion[0], kQuestion[1], kOn, kOff};
        case CMD_REGENERATE:
            return {{"mod=", 'i', 3, 0}, {"sub=", 'u', 3, 0}, value("j"), {"sts=", 'v', 3, 0},
                    {"lvr=", 'i', 3, 0}, {"vis=", 'w', 3, 0}, value("p"), value("b"), value("v"), value("a"),
                    {"pix=", 'n', 3, 0}, {"opt=", 's', 3, 0}, {"cle=", 's', 3, 0}, kOn, kOff, kOn, kOff};
        case CMD_REDISPLAY:
            return {{"mod=", 'i', 3, 0}, {"sub=", 'u', 3, 0}, value("j"), {"sts=", 'v', 3, 0},
                    {"lvr=", 'i', 3, 0}, {"cle=", 's', 3, 0}, kOn, kOff};
        case CMD_IMAGE:
            return {{"fil=", 'x', 3, 0}, {"mod=", 'i', 3, 0}, {"sub=", 'u', 3, 0}, value("j"),
                    {"vis=", 'w', 3, 0}, value("p"), value("b"), value("v"), value("a"), {"pix=", 'n', 3, 0},
                    {"opt=", 's', 3, 0}, {"reg=", 's', 3, 0}, kOn, kOff, kOn, kOff, {"col=", 'i', 3, 0},
                    {"xsiz=", 'i', 3, 0}, {"ysiz=", 'i', 3, 0}};
        default: return {};
    }
}

int g_command = 0;
bool g_bare_switch = false;
bool g_question = false;

}  // namespace

bool rendering_command(int command) {
    switch (command) {
        case CMD_LIGHT: case CMD_BACKDROP: case CMD_DISPLACEMENT: case CMD_PATTERN: case CMD_FOREGROUND:
        case CMD_TRANSPARENCY: case CMD_STATE: case CMD_SPACE: case CMD_REFLECTANCE: case CMD_REGENERATE:
        case CMD_REDISPLAY: case CMD_IMAGE: case CMD_VRESET:
            return true;
        default: return false;
    }
}

void rendering_start(int command) {
    g_command = command;
    g_bare_switch = false;
    g_question = false;
    std::vector<FamilyOptionWord> rows;
    for (const Word &w : words_of(command)) rows.push_back({token_of(w), w.text, w.minimum});
    if (!rows.empty()) family_register_words(rows.data(), int(rows.size()));
}

void rendering_note_bare_switch(void) { g_bare_switch = true; }

void rendering_note_question(void) { g_question = true; }

void rendering_check(void) {
    const bool asks = g_command != CMD_REGENERATE && g_command != CMD_REDISPLAY && g_command != CMD_IMAGE;
    if ((g_bare_switch && g_command != CMD_LIGHT) || (g_question && !asks))
        cmd_report_line("Syntax error", kSeverityError, 1, 1, 1, 0);
}
