// The registry of the plug-ins' control classes.
#include "gwin/panels/control_classes.h"

#include <cctype>
#include <map>

#include "gwin/panels/control_classes_internal.h"

namespace {

std::string key_of(const std::string &name) {
    std::string k = name;
    for (char &c : k) c = char(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

}  // namespace

namespace gwin_internal {

std::map<std::string, VelkoControlClass> &control_classes() {
    static std::map<std::string, VelkoControlClass> all;
    return all;
}

}  // namespace gwin_internal
using gwin_internal::control_classes;

const VelkoControlClass *gwin_control_class(const std::string &name) {
    const auto at = control_classes().find(key_of(name));
    return at == control_classes().end() ? nullptr : &at->second;
}

extern "C" int velko_register_control_class(const char *name, const VelkoControlClass *control_class) {
    if (!name || !*name || !control_class || !control_class->paint) return 0;
    control_classes()[key_of(name)] = *control_class;
    return 1;
}
