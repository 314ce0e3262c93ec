// The plug-in's entry points: its command list and the routines of VRMLIN
// and VRMLOUT.
#include <cstring>
#include <string>

#include "plugins/vrml/vpi/vpi.h"
#include "plugins/vrml/vrml_writer.h"

namespace {

// A row holds a command word, the name of its routine below and a last field. Each word ends in a
// blank because the words are joined without separators.
const char *const kCommands[2][3] = {{"VRMLIN ", "Cus_input_vrml ", "0 "}, {"VRMLOUT ", "Cus_output_vrml ", "0 "}};

}  // namespace

extern "C" {

int Cus_ct_load(int *count, char *text) {
    *count = 2;
    // strcat appends, so the text has to start out empty.
    text[0] = 0;
    for (const auto &row : kCommands)
        for (const char *word : row) std::strcat(text, word);
    return 1;
}

int Cus_input_vrml(const char *) { return 1; }

int Cus_output_vrml(const char *text) {
    VPI_getVelkoHandle();
    // The name starts at the second character, so a text of one character counts as no name.
    if (!text || !text[0] || !text[1]) {
        VPI_sendMessage("*** Filename must be specified.");
        return 0;
    }
    char name[132];
    if (!VPI_expandName(name, text + 1, ".wrl")) {
        VPI_sendMessage("** Error creating the file.");
        VPI_setErrorFlag(3);
        return 1;
    }
    VPI_sendMessage(("VELKO-VRML V2.1: creating file " + std::string(name)).c_str());
    // vrml_create_file reads the name up to the first comma.
    vrml_create_file((std::string(name) + ",").c_str());
    return 1;
}

}  // extern "C"
