// Export of submodels: the model file a submodel places becomes one block,
// named after the file, holding its items converted like the model's own,
// and the submodel becomes a reference to it. A file placed many times is
// converted once. The items are read into records of their own: the
// model is not touched.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "exchange/dxf/export/dwg_database_fill.h"
#include "exchange/dxf/export/dwg_entity_writers.h"
#include "exchange/dxf/export/dwg_export_items.h"
#include "exchange/dxf/export/dwg_export_state.h"
#include "exchange/dxf/dwg_settings.h"
#include "kernel/messages/output.h"
#include "model/model_files/model_file_read.h"
#include "model/store/item_access.h"

using kit::ObjectId;
using kit::Point3;

namespace {

constexpr int kBufferBytes = 4096;

struct SubmodelFile {
    std::vector<unsigned char> buffer = std::vector<unsigned char>(kBufferBytes);
    int unit = 0, bytes = 0, position = 0, layout = 0, swap = 0;
    ~SubmodelFile() {
        if (unit) model_closfile(unit);
    }
    // The next item (a record of its own), null at the end or on a failure.
    ItemRecord *next() {
        ItemRecord *item = nullptr;
        if (!unit) return nullptr;
        if (!model_nextitem(buffer.data(), kBufferBytes, &position, &bytes, unit, 0, 0, layout, swap, &item))
            return nullptr;
        return item;
    }
};

// Converts the file's items into the block being filled.
void fill_block(SubmodelFile &file, ObjectId block) {
    DwgExportState &s = dwg_export_conversion_state();
    for (ItemRecord *item = file.next(); item; item = file.next()) {
        const int type = std::abs(item->type);
        if (!export_filter_excludes(type)) {
            s.target_block = block;
            s.in_block = 1;
            s.item = item;
            s.layer_number = item->layer + 1;
            if (type == 10 || !dwg_type_supported(type))
                vel_printf("NOT SUPPORTED : entity %d inside submodels not converted!\n", type);
            dwg_export_convert_item(type, true);
        }
        item_free(item, 0);
    }
}

}  // namespace

// The rotation about z of the placement matrix, from its first two words
// and its last (the program keeps the matrix row by row).
double dwg_submodel_rotation(const double a[9]) {
    const double c = std::fmax(-1.0, std::fmin(1.0, a[0])), s = a[1], z = a[8];
    if (z > 0) return s >= 0 ? -std::acos(c) : std::acos(c);
    if (std::fabs(s) < 1e-7) return 0;
    return s > 0 ? std::acos(c) : -std::acos(c);
}

std::string dwg_submodel_block_name(const std::string &file) {
    std::string name = file.size() > 4 ? file.substr(0, file.size() - 4) : std::string();
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    return name;
}

int dwg_export_submodel() {
    DwgExportState &s = dwg_export_conversion_state();
    ItemRecord *item = s.item;
    if (!item || std::abs(item->type) != kSubmodel || !s.db) return 0;
    double origin[3], scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    item_point(item, placement_layout::origin, origin);
    if (item_int(item, placement_layout::flags1) & 1) item_point(item, placement_layout::scale, scale);
    if (item_int(item, placement_layout::flags2) & 1)
        for (int k = 0; k < 9; ++k) axes[k] = item_real(item, placement_layout::axes + 8 * static_cast<size_t>(k));
    int length = 0;
    const char *name = item_file_name(item, &length);
    if (!name || length <= 0) return 0;
    const std::string file_name(name, static_cast<size_t>(length > 255 ? 255 : length));
    const std::string block_name = dwg_submodel_block_name(file_name);
    if (block_name.empty()) return 0;

    const int layer_number = s.layer_number, layer_mapped = s.layer_mapped;
    const ObjectId layer = s.layer;
    ObjectId block = s.db->find_block(block_name);
    if (block.is_null()) {
        SubmodelFile file;
        if (!model_openfile(file_name.c_str(), length, file.buffer.data(), kBufferBytes, &file.unit, &file.bytes,
                            &file.position, &file.layout, &file.swap)) {
            file.unit = 0;
            return 0;
        }
        try {
            block = s.db->add_block(block_name, Point3());
        } catch (const kit::KitError &) {
            return 0;
        }
        // The block's items are in the file's own coordinates: their
        // extents are kept for the block, and the view is fitted to them
        // as each reference places them.
        double min[3], max[3];
        dwg_export_extents_get(min, max);
        dwg_export_walk_extents_reset();
        fill_block(file, block);
        s.target_block = ObjectId();
        s.in_block = 0;
        std::array<double, 6> &box = s.block_extents[block_name];
        for (int i = 0; i < 3; ++i) {
            box[i] = s.min[i];
            box[i + 3] = s.max[i];
            s.min[i] = min[i];
            s.max[i] = max[i];
        }
    }
    s.item = item;
    s.layer_number = layer_number;
    s.layer_mapped = layer_mapped;
    s.layer = layer;
    const double rotation = dwg_submodel_rotation(axes);
    const auto kept = s.block_extents.find(block_name);
    if (kept != s.block_extents.end() && kept->second[0] <= kept->second[3]) {
        const std::array<double, 6> &box = kept->second;
        const double c = std::cos(rotation), sn = std::sin(rotation);
        for (int k = 0; k < 8; ++k) {
            const double x = box[k & 1 ? 3 : 0] * scale[0], y = box[k & 2 ? 4 : 1] * scale[1],
                         z = box[k & 4 ? 5 : 2] * scale[2];
            const double p[3] = {origin[0] + c * x - sn * y, origin[1] + sn * x + c * y, origin[2] + z};
            dwg_export_extents_add(p);
        }
    }
    dwg_write_block_insert(block, Point3{origin[0], origin[1], origin[2]}, scale, rotation, s.db->model_space());
    return 1;
}
