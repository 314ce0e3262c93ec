// The perspective projection of a hidden-line scene; see hl_project.h.
#include "hiddenline/hl_project.h"

#include <cmath>

#include "hiddenline/hl_box.h"
#include "hiddenline/hl_state.h"

namespace {

// Projects the points of a node chain linked through next, stopping at its
// end or when a closed ring comes back to its first node; widens box with
// them when box is given.
void project_chain(HlVertex *first, double h, double *box) {
    HlVertex *v = first;
    while (v) {
        if (v->point) {
            hl_project_point(v->point, h);
            if (box) hl_box_widen(box, v->point->x, v->point->z);
        }
        v = v->next;
        if (v == first) break;
    }
}

void project_face(HlFace *face, double h, double box[4]) {
    for (HlLoop *c = face->contours; c; c = c->next) {
        hl_box_empty(c->box);
        project_chain(c->ring, h, c->box);
    }
    project_chain(face->segments, h, nullptr);
    if (face->contours) hl_box_widen_box(box, face->contours->box);
}

}  // namespace

void hl_project_point(HlPoint *point, double h) {
    if (point->projected) return;
    if (std::fabs(point->y) < hl_state().tol) {
        point->x = 0.0;
        point->z = 0.0;
    } else {
        point->x = (h / point->y) * point->x;
        point->z = (h / point->y) * point->z;
    }
    point->projected = 1;
}

void hl_project_scene(HlObject *objects, double h, double box[4]) {
    for (HlObject *o = objects; o; o = o->next) {
        if (!o->body) continue;
        if ((o->type_word & 3u) == kHlObjectGroup) {
            HlGroup *g = static_cast<HlGroup *>(o->body);
            hl_box_empty(g->box);
            hl_project_scene(g->children, h, g->box);
            hl_box_widen_box(box, g->box);
        } else if ((o->type_word & 3u) == kHlObjectFace) {
            project_face(static_cast<HlFace *>(o->body), h, box);
        }
    }
}
