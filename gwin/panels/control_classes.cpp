// The registry of the plug-ins' control classes.
#include "gwin/panels/control_classes.h"

#include <cctype>
#include <map>

namespace {

std::string key_of(const std::string &name) {
    std::string k = name;
    for (char &c : k) c = char(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

std::map<std::string, VelkoControlClass> &classes() {
    static std::map<std::string, VelkoControlClass> all;
    return all;
}

}  // namespace

const VelkoControlClass *gwin_control_class(const std::string &name) {
    const auto at = classes().find(key_of(name));
    return at == classes().end() ? nullptr : &at->second;
}

void gwin_control_classes_reset() { classes().clear(); }

extern "C" int velko_register_control_class(const char *name, const VelkoControlClass *control_class) {
    if (!name || !*name || !control_class || !control_class->paint) return 0;
    classes()[key_of(name)] = *control_class;
    return 1;
}
