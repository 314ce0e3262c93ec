// What every polygon collector shares: the contour runs of its vertex list,
// the item's face box, and the end of the collection of its faces (the clip
// code of the face box, then the face adder).
#include <algorithm>

#include "hiddenline/collect/hl_collect_faces.h"
#include "hiddenline/collect/hl_contour_runs.h"
#include "hiddenline/collect/hl_depth_sort.h"
#include "hiddenline/hl_scene_pools.h"

std::vector<HlContourRun> hl_contour_runs(const std::vector<int32_t> &words) {
    std::vector<HlContourRun> runs;
    const int n = int(words.size());
    bool outer = true;
    for (int start = 0; start < n;) {
        int end = start;
        while (end < n - 1 && words[size_t(end)] >= 0) ++end;
        const int count = outer ? end - start + 1 : end - start;
        if (count >= 3) runs.push_back({start, count, !outer});
        start = end + 1;
        outer = false;
    }
    return runs;
}

void hl_widen_face_box(HlItemOut *out, const HlObject *object) {
    const HlFace *f = static_cast<const HlFace *>(object->body);
    out->face_min[1] = std::min(out->face_min[1], object->ymin);
    out->face_max[1] = std::max(out->face_max[1], object->ymax);
    if (!f->contours) return;
    const double *b = f->contours->box;
    out->face_min[0] = std::min(out->face_min[0], b[0]);
    out->face_min[2] = std::min(out->face_min[2], b[1]);
    out->face_max[0] = std::max(out->face_max[0], b[2]);
    out->face_max[2] = std::max(out->face_max[2], b[3]);
}

namespace {

// A frame that no face took goes back to its pool; one that a section face
// took stays with it: both methods hatch section faces as they draw them.
void settle_frame(HlHatchFrame *hatch) {
    if (!hatch || hatch->use_count != 0) return;
    hatch->use_count = 1;
    hl_hatch_release(hatch);
}

}  // namespace

int hl_finish_item_faces(int item_type, int section, int hatch_number, HlHatchFrame *hatch, HlItemOut *out) {
    struct Settle {
        HlHatchFrame *hatch;
        ~Settle() { settle_frame(hatch); }
    } settle{hatch};
    if (!out->objects) return 1;
    return hl_clip_and_add_faces(out, kClipWindowX | kClipDepth | kClipWindowZ, section, item_type, nullptr, nullptr,
                                 hatch_number, hatch);
}

int hl_clip_and_add_faces(HlItemOut *out, int code, int section, int item_type, const double *normal,
                          const double *point, int hatch_number, HlHatchFrame *hatch) {
    int outside = 0;
    hl_box_clip_code(out->face_min[0], out->face_max[0], out->face_min[1], out->face_max[1], out->face_min[2],
                     out->face_max[2], section, &code, &outside);
    if (outside) {
        while (out->objects) {
            HlObject *next = out->objects->next;
            hl_object_release(out->objects);
            out->objects = next;
        }
        return 1;
    }
    const double ymin = out->face_min[1], ymax = out->face_max[1];
    hl_box3_empty(out->face_min, out->face_max);
    int added = 0;
    if (!hl_add_faces(ymin, ymax, normal, point, code, section, item_type, hatch_number, hatch, &out->objects,
                      out->face_min, out->face_max, &added))
        return 0;
    if (added) out->status |= 2;
    return 1;
}
