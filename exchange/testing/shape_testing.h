// Test support for the shape layer: every state of the layer back to
// program start between cases (the triangulation cursor, the selection and
// its walks, the registry's lists and the stored parameters; shape ids
// already handed out stay taken). The programs never link this.
#pragma once

void shape_layer_state_restart();
