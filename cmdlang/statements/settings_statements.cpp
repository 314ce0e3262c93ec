// ENVIRONMENT, SYSENV, RESET, CACHE, PARAMETER, PRINT, the device statements
// and DDE: their requests and runs. Printing, devices and DDE belong to the
// external links and reach them through statement_services.h.
#include "cmdlang/statements/settings_statements.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/command_files/command_files.h"
#include "cmdlang/statements/file_statements.h"
#include "cmdlang/statements/formula_evaluator.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/statements/parameter_table.h"
#include "cmdlang/statements/statement_services.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/statements/text_table_listing.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

namespace {

StatementServices &svc() { return statement_services(); }

constexpr size_t kParamNameMax = 14;
constexpr size_t kParamValueMax = 64;

struct ParameterRequest {
    std::string name;
    std::string value;
    bool has_value = false;
    std::string target;
    int target_index = 0;
    std::string output;
    bool free = false, list = false, eval = false, verbose = false;
    bool refused = false;  // an item was refused: the request does not run
};

struct PrintRequest {
    std::string files;  // ".cmd" names joined with commas
    int header = 0;
    int copies = 1;
    int graphics = 1;
    int setup = 0;
    std::string command;
};

struct DeviceRequest {
    std::string name, size, orientation;
    int scale = -1;
    int setup = 0;
    std::string variable;
    int variable_flag = -1;
    std::string names_array, shares_array;
};

struct DdeRequest {
    std::vector<int> actions;
    std::string fields[17];
};

struct SettingsStatementState {
    std::string reset_file;
    ParameterRequest parameter;
    PrintRequest print;
    bool print_first_file = true;
    DeviceRequest device;
    DdeRequest dde;
};

SettingsStatementState &ss() {
    static SettingsStatementState s;
    return s;
}

std::string trimmed(const std::string &text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string expanded(const char *raw) {
    char text[264];
    text_expand_or_report(text, raw ? raw : "");
    return text;
}

void message_with_input(int group, int number) {
    print_error_with_input(group, number);
    set_iferr(3);
}

// A message naming the parameter table, as get= without a name or an
// unknown parameter give it.
void parameter_not_found() {
    print_message_by_value(1, 40);
    print_message_cont_by_value(4, 86);
    set_iferr(3);
}

}  // namespace

extern "C" {

void stmt_environment(int sysenv, const char *raw_name, const char *raw_value) {
    std::string name = expanded(raw_name).substr(0, 132);
    char clean[264];
    text_remove_tabs_newlines(clean, name.c_str());
    name = trimmed(clean);
    std::vector<char> up(name.size() + 1);
    string_upper(up.data(), name.c_str());
    name = up.data();

    std::string value = expanded(raw_value);
    char stripped[264];
    text_strip(stripped, value.c_str());
    value = stripped;
    if (value.size() > 1 && value[0] == '-' && std::isalpha(static_cast<unsigned char>(value[1]))) {
        char buffer[kFullPathBuffer];
        value = envchar_expand_path(value.c_str(), buffer);
    }
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') value = value.substr(1, value.size() - 2);

    const std::string pair = name + "=" + value;
    if (sysenv) vel_setsysenv(pair.c_str());
    else vel_putenv(pair.c_str());
}

void stmt_environment_read(int sysenv) {
    const int saved = cmd_get_blank_skipping();
    cmd_set_blank_skipping(0);
    char name[140];
    cmd_read_word(name, "=;\n");
    const int c = cmd_raw_char();
    if (c != '=') {
        if (c) cmd_unget_char(c);
        cmd_set_blank_skipping(saved);
        cmd_error("Syntax error");
        return;
    }
    char value[140];
    cmd_read_word(value, ";\n");
    cmd_set_blank_skipping(saved);
    stmt_environment(sysenv, name, value);
}

void stmt_reset(const char *file) {
    if (svc().settings_reset) svc().settings_reset(0);
    else service_not_available("The settings reset is");
    if (svc().model_layer_reset) svc().model_layer_reset();
    else service_not_available("The model layer's reset is");
    SettingsStatementState &s = ss();
    if (!s.reset_file.empty()) {
        cmd_set_run_name(s.reset_file.c_str());
        cmd_run_command_file();
    }
    var_close_all_levels();
    const std::string name = trimmed(file ? file : "");
    if (!name.empty()) s.reset_file = name.substr(0, 132);
}

void stmt_reset_forget(void) { ss().reset_file.clear(); }

void stmt_cache(void) { report_dummy_command("CACHE", "NT486"); }

void stmt_param_begin(void) { ss().parameter = ParameterRequest(); }

void stmt_param_name(const char *name) {
    ParameterRequest &p = ss().parameter;
    if (std::strlen(name) > kParamNameMax) {
        message_with_input(1, 1);
        p.refused = true;
        return;
    }
    p.name = name;
}

void stmt_param_value(const char *text) {
    ParameterRequest &p = ss().parameter;
    if (std::strlen(text) > kParamValueMax) {
        message_with_input(1, 1);
        p.refused = true;
        return;
    }
    p.value = text;
    p.has_value = true;
}

void stmt_param_target(const char *name, int index) {
    ss().parameter.target = name;
    ss().parameter.target_index = index;
}

void stmt_param_output(const char *file) {
    char out[kFileNameMax + 1];
    efname(out, file, ".dat");
    ss().parameter.output = out;
}

void stmt_param_flag(char flag) {
    ParameterRequest &p = ss().parameter;
    if (flag == 'f') p.free = true;
    else if (flag == '?') p.list = true;
    else if (flag == 'e') p.eval = true;
    else if (flag == 'v') p.verbose = true;
}

void stmt_param_run(void) {
    ParameterRequest &p = ss().parameter;
    if (p.refused) return;
    int status = 0;
    if (!p.target.empty()) {
        if (p.name.empty()) {
            parameter_not_found();
            return;
        }
        char text[133];
        int length = 0;
        param_get(p.name.c_str(), int(p.name.size()), text, &length, &status);
        if (status != 0) {
            parameter_not_found();
            return;
        }
        std::string result(text, size_t(length));
        if (p.eval) {
            // The formula may name other parameters: the table of formulas
            // is built for the evaluation and freed after it.
            formula_evaluate_all();
            double value = 0;
            const bool computed = formula_compute(formula_normalize(result), &value);
            formula_free();
            if (!computed) {
                message_with_input(1, 4);
                return;
            }
            char number[80] = {};
            const int n = format_real(value, number, 1, nullptr);
            number[n > 0 && n < int(sizeof number) ? n : 0] = 0;
            result = trimmed(number);
        }
        hst_set_str(p.target.c_str(), p.target_index, result.substr(0, 132).c_str());
        return;
    }
    if (p.has_value) {
        if (p.name.empty()) {
            parameter_not_found();
            return;
        }
        param_set(p.name.c_str(), int(p.name.size()), p.value.c_str(), int(p.value.size()), &status);
        if (status != 0) message_with_input(1, 4);
        return;
    }
    if (p.free) {
        if (p.name.empty()) param_clear();
        else param_delete(p.name.c_str(), int(p.name.size()), &status);
        return;
    }
    // The listing on the screen: every parameter, or the one named, plain
    // or keyed (ver=on), with the formula values in place of the texts
    // (eval).
    if (p.output.empty()) {
        list_text_table(p.name.c_str(), int(p.name.size()), p.name.empty() ? 0 : 1, p.verbose ? 1 : 0,
                        p.eval ? 1 : 0);
        return;
    }
    // Into the output file.
    char name[16];
    char text[133];
    int name_length = 0, text_length = 0;
    std::vector<std::string> lines;
    if (!p.name.empty()) {
        param_get(p.name.c_str(), int(p.name.size()), text, &text_length, &status);
        if (status != 0) {
            parameter_not_found();
            return;
        }
        std::vector<char> upper(p.name.size() + 1);
        string_upper(upper.data(), p.name.c_str());
        lines.push_back(std::string(upper.data()) + " = " + std::string(text, size_t(text_length)));
    } else {
        param_rewind();
        for (;;) {
            param_next(name, &name_length, text, &text_length, &status);
            if (status != 0) break;
            lines.push_back(std::string(name, size_t(name_length)) + " = " + std::string(text, size_t(text_length)));
        }
    }
    // The list replaces an old file of the name only when it is written whole.
    std::string listing;
    for (const std::string &line : lines) listing += line + "\n";
    if (velko::replace_file_contents(velko::layer_host_path(p.output), listing) != 0) {
        report_error_code(p.output.c_str(), int(p.output.size()), 8, 0);
        return;
    }
    print_message_by_value(2, 14);
    message_text_out((" " + p.output).c_str(), int(p.output.size() + 1));
}

void stmt_print_begin(void) {
    ss().print = PrintRequest();
    ss().print_first_file = true;
}

void stmt_print_file(const char *file) {
    PrintRequest &p = ss().print;
    const std::string word = trimmed(file);
    // After the first file, h (header) and n (nothing) are options.
    if (!ss().print_first_file && word.size() == 1) {
        const char c = char(std::tolower(static_cast<unsigned char>(word[0])));
        if (c == 'h') {
            p.header = 1;
            return;
        }
        if (c == 'n') return;
    }
    char out[kFileNameMax + 1];
    efname(out, word.c_str(), ".cmd");
    p.files += std::string(out) + ",";
    p.graphics = 0;
    ss().print_first_file = false;
}

void stmt_print_copies(int copies) { ss().print.copies = copies; }
void stmt_print_command(const char *text) { ss().print.command = text; }
void stmt_print_setup(void) { ss().print.setup = 1; }

void stmt_print_run(void) {
    const PrintRequest &p = ss().print;
    if (svc().print_files)
        svc().print_files(p.setup, p.files.c_str(), p.header, p.copies, p.graphics, p.command.c_str());
    else
        service_not_available("Printing is");
}

void stmt_device_begin(void) { ss().device = DeviceRequest(); }

void stmt_device_text(int field, const char *text) {
    DeviceRequest &d = ss().device;
    (field == 0 ? d.name : field == 1 ? d.size : d.orientation) = text;
}

void stmt_device_scale(int scale) { ss().device.scale = scale; }
void stmt_device_setup_flag(void) { ss().device.setup = 1; }

void stmt_device_variable(int flag, const char *name) {
    ss().device.variable = name;
    ss().device.variable_flag = flag;
}

void stmt_device_array(int which, const char *name) {
    (which == 0 ? ss().device.names_array : ss().device.shares_array) = name;
}

void stmt_setupdevice_run(void) {
    const DeviceRequest &d = ss().device;
    if (svc().device_setup)
        svc().device_setup(d.name.c_str(), d.setup, d.size.c_str(), d.orientation.c_str(), d.scale);
    else
        service_not_available("Printing devices are");
}

void stmt_getdeviceinfo_run(void) {
    const DeviceRequest &d = ss().device;
    if (svc().device_info) svc().device_info(d.name.c_str(), d.variable_flag, d.variable.c_str());
    else service_not_available("Printing devices are");
}

void stmt_listdevice_run(void) {
    const DeviceRequest &d = ss().device;
    if (svc().device_list) svc().device_list(d.names_array.c_str(), d.shares_array.c_str());
    else service_not_available("Printing devices are");
}

void stmt_dde_begin(void) { ss().dde = DdeRequest(); }

void stmt_dde_action(int code) { ss().dde.actions.push_back(code); }

void stmt_dde_field(int field, const char *text) {
    if (field < 0 || field >= 17) return;
    // The option counts as given even with an empty text (value="" pokes).
    ss().dde.actions.push_back(field);
    ss().dde.fields[field] = text;
}

void stmt_dde_run(void) {
    const DdeRequest &d = ss().dde;
    if (!svc().dde_run) {
        service_not_available("DDE is");
        return;
    }
    const char *fields[17];
    for (int i = 0; i < 17; ++i) fields[i] = d.fields[i].c_str();
    svc().dde_run(d.actions.data(), int(d.actions.size()), fields);
}

}  // extern "C"
