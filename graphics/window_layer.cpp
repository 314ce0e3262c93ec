// The one instance of the window layer's hooks and words.
#include "graphics/window_layer.h"

static WindowLayerHooks g_hooks;
static WindowLayerWords g_words;

WindowLayerHooks &window_layer_hooks() { return g_hooks; }
WindowLayerWords &window_layer_words() { return g_words; }
