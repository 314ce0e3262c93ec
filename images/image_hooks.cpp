// The images library's hook table.
#include "images/image_hooks.h"

ImageHooks &image_hooks() {
    static ImageHooks hooks;
    return hooks;
}
