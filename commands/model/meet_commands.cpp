// The model commands of meet, clump and conflict tests. None of them is
// parsed yet: each answers "(E) Model command NAME is not available".
#include "commands/model/model_groups.h"

namespace {

bool owns(int) { return false; }
void register_words(int) {}
bool reads_points(int) { return false; }
int parse() { return 1; }

}  // namespace

const ModelCommandGroup &meet_command_group() {
    static const ModelCommandGroup group = {owns, register_words, reads_points, parse};
    return group;
}
