// Fills the model library's hook table of the by-reference item interface
// with the display pipeline's services: the current view for the plug-in
// view getters, highlight drawing and the window frame of the border
// switch, drawing an item, clipping a line against the window, the
// window entries of the setters, the view transform for the model's
// selection and region tests, and the view values and text frames of the
// model's text boxes, the third point of a new dimension, and the
// evaluation of generic dimensions for their inquiry.
#include "graphics/model_api_attach.h"

#include <algorithm>
#include <cstring>

#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/display_hooks.h"
#include "graphics/generic_dimensions/gdims.h"
#include "graphics/labels.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/submodels/submodels.h"
#include "graphics/text/text_block.h"
#include "graphics/text/text_box.h"
#include "graphics/text/text_state.h"
#include "graphics/text/text_expand.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "model/api/api_hooks.h"
#include "model/api/api_settings.h"
#include "model/geometry/service_hooks.h"

namespace {

// The view's rotation is stored by columns; plug-ins get it row by row.
int view_values(ApiViewValues *out) {
    const ViewParameters &v = view_parameters();
    std::memcpy(out->eye, v.eye, sizeof out->eye);
    std::memcpy(out->focus, v.focus, sizeof out->focus);
    std::memcpy(out->origin, v.origin, sizeof out->origin);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) out->rotation[3 * row + column] = v.rotation[3 * column + row];
    out->view_angle = v.view_angle;
    return 1;
}

void highlight(int on) { set_highlight(on); }

// Drawing by reference, always from top level (no submodel nesting left
// over): the item itself when draw_item is done with it (drawn, hidden or
// of a type without a drawing), null when it failed.
void *draw_by_reference(ItemRecord *item, int *skip, int *carry, int *drawn) {
    SubmodelNesting &nesting = submodel_nesting();
    nesting.depth = nesting.sub_object_id = nesting.running = 0;
    *drawn = 0;
    return draw_item(item, skip, carry, drawn) ? item : nullptr;
}

// The view values the model's text heights relative to the view take: the
// drawing scale (0 while there is none), millimetres in model units and the
// window's height in model units.
double view_scale() { return view_parameters().plot_scale; }
double text_unit_factor() { return view_parameters().units_factor; }
double window_height() { return view_parameters().ymax - view_parameters().ymin; }

// Where the drawing puts a text block's character cells (and its frame
// and underline) about the reference, as draw_text_block lays them out:
// the ranges along the base line and along up of the text's angle, with a
// block turned half round to read upright mirrored back into that frame.
void text_frame(int j, double angle, int placement, double h, double c, int n, int longest, double *along0,
                double *along1, double *across0, double *across1) {
    int side = 0;
    const int font = 0;
    double xo = 0, yo = 0, W = 0, V = 0;
    text_box_size(j, h, c, n, longest, &xo, &yo, &side, &W, &V, font, angle, "");
    // The first line's base line starts at (X0, Y0); the lines below it
    // step down to the block's bottom.
    double X0 = xo + h, Y0 = yo - h;
    const bool turned = text_turned_upright(angle) != 0;
    if (turned) {
        X0 = -(W - 2.0 * h) - X0;
        Y0 = (V - 2.0 * h) - Y0;
    }
    double left = X0, right = X0 + longest * c, top = Y0 + h, bottom = top - (V - 2.0 * h);
    if ((placement & 255) >= 2) bottom -= 0.3333 * text_state().line_spacing * h;
    if (placement & 1) {
        left = std::min(left, X0 - h);
        right = std::max(right, X0 - h + W);
        bottom = std::min(bottom, Y0 + h - V);
    }
    if (turned) {
        *along0 = -right, *along1 = -left, *across0 = -top, *across1 = -bottom;
    } else {
        *along0 = left, *along1 = right, *across0 = bottom, *across1 = top;
    }
}

void window_frame() { draw_window_frame(); }

}  // namespace

void attach_model_api_hooks() {
    settings_display_hooks().draw_window_frame = window_frame;
    ApiDisplayHooks &hooks = api_display_hooks();
    hooks.view_values = view_values;
    hooks.set_highlight = highlight;
    hooks.draw_item = draw_by_reference;
    hooks.gdim_evaluate = gdim_evaluate_points;
    api_service_hooks().line_clip = clip_segment_to_window;
    // The model's selection and region tests measure in the current view.
    model_service_hooks().world_to_view = world_to_view;
    model_service_hooks().view_xy = view_xy;
    // Text boxes of text items are measured here.
    model_service_hooks().view_scale = view_scale;
    model_service_hooks().text_unit_factor = text_unit_factor;
    model_service_hooks().window_height = window_height;
    model_service_hooks().text_box_size = model_text_box_size;
    model_service_hooks().text_frame = text_frame;
    model_service_hooks().expand_text_variables = expand_text_variables;
    // New dimensions with collinear points are laid in the current view.
    model_service_hooks().offset_third_point = offset_third_point;
    attach_model_api_window_hooks();
}
