// SET's plain options: words, value forms and the dispatch to the actions.
#include "commands/settings/set_option_table.h"

#include <string>

#include "cmdlang/scanner/option_words.h"
#include "commands/family/family_parser.h"
#include "commands/settings/default_items.h"
#include "commands/settings/run_settings.h"
#include "commands/settings/set_options.h"
#include "commands/settings/settings_words.h"
#include "graphics/text/text_state.h"
#include "kernel/file_layer/file_locations.h"

namespace {

// Ties each option token to its word, its value words and the action that carries it out. The
// tables feed the scanner's word list: option words are registered once, value words are added and
// withdrawn per option. The set_option_ functions then switch on the token, one function for each
// form of value. A choice travels as its 1-based position in the option's value list, so the order
// of words in a table row and the arithmetic in set_option_choice must be changed together.
struct ValueWord {
    const char *text;
    int minimum;
};

// Rows with empty braces have no words of their own: on/off options share kOnOffWords, and number,
// integer and text options take a typed value. Unfilled places have a null text, which ends the
// list; a row that uses all seven places is ended by the loop bound in each_value instead.
struct PlainOption {
    int token;
    const char *text;
    int minimum;
    ValueWord values[7];  // choice words in order (empty text ends the list)
};

// Numbering starts at a base shared with the header, and each_value recognizes an on/off option by
// its number lying below kSetChoiceFirst. New entries must stay inside that range or they lose
// their on and off words.
enum OnOffOption {
    kOoBell = kSetOnOffFirst, kOoCpar, kOoPurgetriang, kOoPgon, kOoPhed, kOoDtol, kOoSils, kOoClassify, kOoWbox,
    kOoPe, kOoPop, kOoReplace, kOoRubber, kOoVmonitor, kOoTextTransparency, kOoWindows, kOoTabletecho, kOoCkc,
    kOoDrag, kOoEditshm, kOoUnderscore, kOoDatabase, kOoMselect,
};
enum ChoiceOption {
    kCoAngle = kSetChoiceFirst, kCoAsk, kCoTime, kCoDao, kCoDate, kCoDt, kCoFragmentation, kCoGlmode, kCoGramode,
    kCoMouse, kCoPipes, kCoPlot, kCoQuantify, kCoSam, kCoThickening, kCoTransparency, kCoYesno, kCoFocus,
    kCoPollview, kCoDefaultUnits, kCoDefaultView,
};
enum NumberOption {
    kNoFtol = kSetNumberFirst, kNoCtol, kNoAcc, kNoNormtol, kNoSurftol, kNoEdgelen, kNoGridlines, kNoBoxborder,
    kNoCs, kNoDa, kNoDelay, kNoDo, kNoSeltol,
};
enum IntegerOption { kIoLinu = kSetIntegerFirst, kIoLinv, kIoNdp, kIoBcol, kIoPulltimeout, kIoSsv };
// kToLb1 to kToLb4 must stay consecutive, because set_option_text computes the library number from
// the distance to kToLb1.
enum TextOption { kToStd = kSetTextFirst, kToSth, kToLb1, kToLb2, kToLb3, kToLb4, kToLpr, kToMess, kToAt };

const ValueWord kOnOffWords[] = {{"on", 2}, {"off", 3}};

// In the order of SET's word list (the order decides between abbreviations).
const PlainOption kOptions[] = {
    {kCoAngle, "angle=", 1, {{"full", 3}, {"half", 3}}},
    {kCoAsk, "ask=", 2, {{"all", 3}, {"kb", 2}}},
    {kOoBell, "bell=", 2, {}},
    {kOoCpar, "cpar=", 3, {}},
    {kOoPurgetriang, "purgetriang=", 3, {}},
    {kOoPgon, "pgon=", 3, {}},
    {kOoPhed, "phed=", 3, {}},
    {kOoDtol, "dtol=", 3, {}},
    {kOoSils, "sils=", 3, {}},
    {kIoLinu, "linu=", 4, {}},
    {kIoLinv, "linv=", 3, {}},
    {kNoFtol, "ftol=", 3, {}},
    {kNoCtol, "ctol=", 3, {}},
    {kNoAcc, "acc=", 3, {}},
    {kNoNormtol, "normtol=", 4, {}},
    {kNoSurftol, "surftol=", 4, {}},
    {kNoEdgelen, "edgelen=", 4, {}},
    {kNoGridlines, "gridlines=", 5, {}},
    {kCoPollview, "pollview=", 5, {{"std", 3}, {"fast", 3}}},
    {kNoBoxborder, "boxborder=", 2, {}},
    {kOoClassify, "classify=", 2, {}},
    {kOoWbox, "wbox=", 2, {}},
    {kNoCs, "cs=", 2, {}},
    {kNoDa, "da=", 2, {}},
    {kCoTime, "time=", 2, {{"long", 1}, {"short", 1}}},
    {kCoDao, "dao=", 3, {{"degrees", 3}, {"dms", 3}, {"radians", 3}, {"gradians", 3}}},
    {kCoDate, "date=", 3, {{"numeric", 3}, {"verbose", 3}}},
    {kNoDelay, "delay=", 3, {}},
    {kNoDo, "do=", 2, {}},
    {kCoDt, "dt=", 2, {{"standard", 3}, {"free", 3}}},
    {kCoFragmentation, "fragmentation=", 1, {{"partial", 3}, {"total", 3}}},
    {kCoGlmode, "glmode=", 6, {{"std", 3}, {"wire", 4}, {"fake", 4}, {"shade", 5}, {"hide", 4}, {"edges", 5}}},
    {kCoGramode, "gramode=", 7, {{"wire", 4}, {"hide", 4}, {"shade", 5}, {"shide", 5}}},
    {kToLb1, "lb1=", 3, {}},
    {kToLb2, "lb2=", 3, {}},
    {kToLb3, "lb3=", 3, {}},
    {kToLb4, "lb4=", 3, {}},
    {kToLpr, "lpr=", 3, {}},
    {kToMess, "mess=", 3, {}},
    {kCoMouse, "mouse=", 3, {{"none", 1}, {"graphic", 1}}},
    {kIoNdp, "ndp=", 3, {}},
    {kOoPe, "pe=", 2, {}},
    {kCoPipes, "pipes=", 3, {{"full", 4}, {"lines", 4}}},
    {kCoPlot, "plot=", 3, {{"std", 1}, {"etch", 1}}},
    {kOoPop, "pop=", 2, {}},
    {kCoQuantify, "quantify=", 1, {{"actual", 3}, {"positive", 3}}},
    {kOoReplace, "replace=", 2, {}},
    {kOoRubber, "rubber=", 2, {}},
    {kCoSam, "sam=", 2, {{"actual", 3}, {"nearest", 3}}},
    {kNoSeltol, "seltol=", 2, {}},
    {kIoSsv, "ssv=", 2, {}},
    {kToStd, "std=", 2, {}},
    {kToSth, "sth=", 3, {}},
    {kCoThickening, "thickening=", 2, {{"left", 1}, {"middle", 1}, {"right", 1}}},
    {kCoTransparency, "transparency=", 5, {{"on", 2}, {"off", 3}, {"partial", 3}, {"total", 3}}},
    {kOoVmonitor, "vmonitor=", 2, {}},
    {kOoTextTransparency, "texttransparency=", 4, {}},
    {kOoWindows, "windows=", 1, {}},
    {kCoYesno, "yesno=", 1, {{"kb", 2}, {"popup", 2}}},
    {kOoTabletecho, "tabletecho=", 2, {}},
    {kOoCkc, "ckc=", 3, {}},
    {kOoDrag, "drag=", 2, {}},
    {kOoEditshm, "editshm=", 3, {}},
    {kOoUnderscore, "underscore=", 2, {}},
    {kIoBcol, "bcol=", 3, {}},
    {kCoFocus, "focus=", 3, {{"cursor", 3}, {"traversal", 3}}},
    {kOoDatabase, "database=", 5, {}},
    {kIoPulltimeout, "pulltimeout=", 4, {}},
    {kOoMselect, "mselect=", 2, {}},
    {kToAt, "@=", 1, {}},
};

// DEFAULT's choice items share the value-word form.
const PlainOption kDefaultChoices[] = {
    {kDwUnits, "", 0, {{"mm", 1}, {"cm", 1}, {"dm", 1}, {"m", 1}, {"dc", 1}, {"hc", 1}, {"km", 1}}},
    {kDwView, "", 0, {{"n", 1}, {"s", 1}, {"e", 1}, {"w", 1}, {"u", 1}, {"p", 1}, {"pp", 2}}},
};
// units= has eleven words: the four past the seventh follow here.
const ValueWord kMoreUnits[] = {{"mi", 1}, {"ft", 1}, {"in", 1}, {"yd", 1}};

// Searches the SET options first and DEFAULT's choice items second, so one lookup serves both
// statements. An unknown token gives null, which each_value treats as an option without value
// words.
const PlainOption *find_option(int token) {
    for (const PlainOption &o : kOptions)
        if (o.token == token) return &o;
    for (const PlainOption &o : kDefaultChoices)
        if (o.token == token) return &o;
    return nullptr;
}

// The value words of an option with their tokens.
void each_value(int option, void (*f)(int token, const ValueWord &w)) {
    // On/off options are caught by their token range before the table lookup, which is why their
    // rows can leave the values empty.
    if (option >= kSetOnOffFirst && option < kSetChoiceFirst) {
        static const ValueWord kShortOff = {"off", 2};  // pe= takes "of"
        f(kSwOn, kOnOffWords[0]);
        f(kSwOff, option == kOoPe ? kShortOff : kOnOffWords[1]);
        return;
    }
    const PlainOption *o = find_option(option);
    if (!o) return;
    // The place in the row becomes the token: for angle=, "full" is kSwChoice1 and "half" is
    // kSwChoice1 + 1. The bound of seven is needed for rows such as DEFAULT's units, which have no
    // null entry at the end.
    for (int i = 0; i < 7 && o->values[i].text; ++i) f(kSwChoice1 + i, o->values[i]);
    // Continues the numbering after the seven words of the row: "mi" gets kSwChoice1 + 7, which is
    // position 8, and "yd" position 11. These agree with the positions that unit_code_of_choice
    // accepts.
    if (option == kDwUnits)
        for (int i = 0; i < 4; ++i) f(kSwChoice1 + 7 + i, kMoreUnits[i]);
}

}  // namespace

// Only kOptions is registered here. The rows of kDefaultChoices have an empty word and serve just
// for their value lists.
void set_option_table_register() {
    for (const PlainOption &o : kOptions) primer_add(o.token, o.text, o.minimum);
}

// The lambda captures nothing, so it converts to the plain function pointer that each_value takes.
void set_option_table_register_values(int option) {
    each_value(option, [](int token, const ValueWord &w) { primer_add(token, w.text, w.minimum); });
}

// Walks the same list as the registration, so it must be given the same option to reach the same
// tokens. The kSwChoice tokens are shared by the choice options: kSwChoice1 is "full" for angle=
// but "long" for time=, so a word is meaningful only together with its option.
void set_option_table_withdraw_values(int option) {
    each_value(option, [](int token, const ValueWord &) { primer_disable_token(token, 0); });
}

void set_option_onoff(int option, int on) {
    switch (option) {
        case kOoBell: set_word_option(kSetBell, on); break;
        case kOoCpar: set_cpar(on); break;
        case kOoPurgetriang: set_purgetriang(on); break;
        // Both options belong to a module and end in the same refusal, whether on or off was
        // given.
        case kOoPgon: case kOoPhed: set_module_option_refused(); break;
        case kOoDtol: set_dtol(on); break;
        case kOoSils: set_sils(on); break;
        case kOoClassify: set_word_option(kSetClassify, on); break;
        case kOoWbox: set_word_option(kSetWbox, on); break;
        case kOoPe: set_word_option(kSetPe, on); break;
        case kOoRubber: set_word_option(kSetRubber, on); break;
        case kOoVmonitor: set_word_option(kSetVmonitor, on); break;
        case kOoWindows: set_windows(on); break;
        case kOoTabletecho: set_word_option(kSetTabletecho, on); break;
        case kOoCkc: set_strict_planarity_option(on); break;
        case kOoDrag: set_drag_option(on); break;
        case kOoDatabase: set_database_option(on); break;
        // Written straight into the text state, without a setter in between.
        case kOoTextTransparency: text_state().transparent = on; break;
        case kOoUnderscore: set_underscore_option(on); break;
        case kOoMselect: set_mselect_option(on); break;
        default: break;  // pop=, replace=, editshm=: accepted, no effect
    }
}

// Turns the position into the number each setting stores. Two-word options become 0 or 1, and
// which word counts as 1 differs: "full" of angle= is position 1, while "total" of fragmentation=
// is position 2. Position must come from the option's own list, since two cases index arrays with
// it unchecked.
void set_option_choice(int option, int position) {
    // Indexed by position - 1 in the order std, wire, fake, shade, hide, edges. So hide (position
    // 5) gives mode 2 like fake, and edges (position 6) gives mode 3 like shade.
    static const int kGlmodes[] = {0, 1, 2, 3, 2, 3};
    switch (option) {
        case kCoAngle: set_word_option(kSetAngle, position == 1); break;
        case kCoAsk: set_word_option(kSetAsk, position == 1); break;
        case kCoTime: set_word_option(kSetTime, position == 1); break;
        // Degrees, dms, radians and gradians are stored as 0 to 3.
        case kCoDao: set_word_option(kSetDao, position - 1); break;
        // Stored without conversion, because the setting itself counts from 1: numeric 1, verbose
        // 2.
        case kCoDate: set_word_option(kSetDate, position); break;
        case kCoDt: set_word_option(kSetDt, position == 1); break;
        case kCoFragmentation: set_word_option(kSetFragmentation, position == 2); break;
        case kCoGlmode: set_glmode(kGlmodes[position - 1]); break;
        case kCoGramode: set_gramode(position - 1); break;
        case kCoPipes: set_word_option(kSetPipes, position == 1); break;
        case kCoQuantify: set_word_option(kSetQuantify, position == 2); break;
        case kCoSam: set_word_option(kSetSam, position == 2); break;
        // Maps left, middle and right (1, 2, 3) to 1, 0 and -1.
        case kCoThickening: set_word_option(kSetThickening, 2 - position); break;
        // On, off, partial and total arrive as 0 to 3, and set_transparency compares them with its
        // own constants, so the row's order is part of that agreement.
        case kCoTransparency: set_transparency(position - 1); break;
        case kCoYesno: set_dialog_question(position == 2); break;
        case kCoPollview: set_module_option_refused(); break;
        case kCoMouse: set_mouse_placement(position == 2); break;
        case kCoPlot: set_plot_option(position == 2); break;
        case kDwUnits: default_units(position); break;
        case kDwView: {
            // Repeats the order of the view words in kDefaultChoices; position 3 gives "e". A word
            // added to one list must be added to the other at the same place.
            static const char *const kViews[] = {"n", "s", "e", "w", "u", "p", "pp"};
            default_view(kViews[position - 1]);
            break;
        }
        default: break;  // focus=: accepted, no effect
    }
}

// Percent reaches only boxborder= and seltol=, where it selects a relative size; for the other
// options it is ignored.
void set_option_number(int option, double value, int percent) {
    switch (option) {
        case kNoCtol: set_ctol(value); break;
        case kNoAcc: case kNoNormtol: case kNoSurftol: case kNoEdgelen: case kNoGridlines:
            set_module_option_refused();
            break;
        case kNoBoxborder: set_boxborder(value, percent); break;
        case kNoCs: set_cs(value); break;
        case kNoDa: set_dimension_angle(value); break;
        case kNoDelay: set_delay(value); break;
        case kNoDo: set_dimension_offset(value); break;
        case kNoSeltol: set_seltol(value, percent); break;
        default: break;  // ftol=: accepted, no effect
    }
}

// Values are passed on unchecked; limits such as those of ndp=, bcol= and ssv= are tested in the
// setters.
void set_option_integer(int option, int value) {
    switch (option) {
        case kIoLinu: set_linu(value); break;
        case kIoLinv: set_linv(value); break;
        case kIoNdp: set_ndp(value); break;
        case kIoBcol: set_bcol(value); break;
        case kIoSsv: set_ssv(value); break;
        case kIoPulltimeout: set_pulltimeout_option(value); break;
        default: break;
    }
}

// Text options that name no folder, mess= and lpr=, answer false although they too go through
// set_option_text.
bool set_option_is_folder(int option) {
    switch (option) {
        case kToStd: case kToSth: case kToLb1: case kToLb2: case kToLb3: case kToLb4: case kToAt: return true;
        default: return false;
    }
}

void set_option_text(int option, const char *text) {
    // A null text is handled as an empty one, so the calls below always get a valid string.
    const std::string folder = text ? text : "";
    const int length = int(folder.size());
    switch (option) {
        case kToStd: case kToLb1: case kToLb2: case kToLb3: case kToLb4: case kToAt: {
            // The file layer's location numbers: 3 STD, 4 "@", 5 to 8 the libraries.
            const int kind = option == kToStd ? 3 : option == kToAt ? 4 : 5 + (option - kToLb1);
            // Must come before the scan below, which looks for the entry of this kind in the
            // search paths.
            mf_add_search_path(&kind, folder.c_str(), &length);
            velko::FileLocations &l = velko::file_locations();
            std::string resolved = folder;
            // Reads from the end so that the latest entry of this kind wins over earlier ones. If
            // none is found, the folder stays as typed.
            for (auto it = l.search_paths.rbegin(); it != l.search_paths.rend(); ++it)
                if (it->first == kind) {
                    resolved = it->second;
                    break;
                }
            // The stored folder ends in a slash in each case; an empty one becomes "/".
            if (resolved.empty() || resolved.back() != '/') resolved += '/';
            std::string &slot = kind == 3 ? l.std_folder : kind == 4 ? l.at_folder : l.library[kind - 5];
            slot = resolved;
            break;
        }
        // The text plays no part here; the option itself is the request.
        case kToLpr: set_lpr(); break;
        case kToMess: set_message_file(folder.c_str()); break;
        case kToSth: set_sth_folder(folder.c_str()); break;
        default: break;
    }
}
