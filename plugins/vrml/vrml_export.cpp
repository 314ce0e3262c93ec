// The export of the active model as one VRML 1.0 file: header, lights,
// the visible items and the trailer, replacing the file only when every
// line was written.
#include <cstring>
#include <string>

#include "kernel/geometry/constants.h"
#include "plugins/vrml/vpi/vpi.h"
#include "plugins/vrml/vrml_writer.h"

namespace {

// The name buffer the file name is copied into, its comma included.
constexpr size_t kNameBuffer = 100;

// Shared by the bad name, failed open and failed write or close cases, so the user sees the same
// message and error flag for each.
void creation_failed() {
    VPI_sendMessage("** Error creating the file.");
    VPI_setErrorFlag(3);
}

}  // namespace

// Takes the name up to the first comma, or the whole text if there is none: "a.wrl,x" gives
// "a.wrl". Returns 1 only when the file was opened, written and closed without an error.
int vrml_create_file(const char *name_with_comma) {
    const char *comma = std::strchr(name_with_comma, ',');
    const std::string name(name_with_comma, comma ? size_t(comma - name_with_comma) : std::strlen(name_with_comma));
    // The comma appended below counts towards the buffer, so the longest accepted name has 99
    // characters.
    if (name.empty() || name.size() + 1 > kNameBuffer) {
        creation_failed();
        return 0;
    }
    const std::string with_comma = name + ",";
    const int mode = 1, kind = 1;
    int unit = 0, status = 0;
    VPI_openFile(with_comma.c_str(), &mode, &kind, &unit, &status);
    if (status) {
        creation_failed();
        return 0;
    }
    // Must come before the first line: it directs the output to this unit and clears the failure
    // left by an earlier export.
    vrml_begin_output(unit);
    vrml_write_header(name);
    vrml_write_lights();
    vrml_write_items();
    vrml_write_trailer();
    // Read after the trailer so that a failure in any line counts. The file is closed in both
    // cases; keep tells the close whether to retain what was written.
    const int keep = vrml_output_failed() ? 0 : 1;
    VPI_closeFile(&unit, &keep, &status);
    if (!keep || status) {
        creation_failed();
        return 0;
    }
    return 1;
}

void vrml_write_header(const std::string &name) {
    vrml_line("#VRML V1.0 ascii");
    // The group opened here stays open across lights and items; vrml_write_trailer writes its
    // closing brace.
    vrml_line("DEF %s Separator {\t#\tStart of the model description", vrml_node_name(name).c_str());
}

void vrml_write_trailer() { vrml_line("}\t#\tEnd of the model description"); }

// Walks the lights from the start; a light whose query fails is left out and the loop goes on.
void vrml_write_lights() {
    VPI_initGetNextLight();
    int id = 0;
    while (VPI_getNextLight(&id)) {
        VpiLightRecord light;
        if (VPI_queryLightSource(&id, &light)) vrml_write_light(light);
    }
}

void vrml_write_light(const VpiLightRecord &light) {
    const char *first = light.kind == 2 ? "\tDirectionalLight { "
                        : light.kind == 4 ? "\tPointLight { "
                        : light.kind == 5 ? "\tSpotLight { "
                                          : nullptr;
    if (!first) return;  // ambient and camera lights, and unknown kinds
    vrml_line("%s", first);
    vrml_line(light.on ? "\t\ton TRUE " : "\t\ton FALSE ");
    vrml_line("\t\tintensity %lf ", light.intensity);
    vrml_line("\t\tcolor %lf %lf %lf ", light.colour[0], light.colour[1], light.colour[2]);
    const double f = vrml_unit_factor();
    double position[3], second[3];
    for (int k = 0; k < 3; ++k) {
        position[k] = light.position[k] * f;
        second[k] = light.second[k] * f;
    }
    // A directional light has no location: its two points serve only to derive a direction.
    if (light.kind == 2) {
        double d[3];
        VPI_dircos(position, second, d);
        vrml_line("\t\tdirection %lf %lf %lf ", d[0], d[1], d[2]);
    } else {
        vrml_line("\t\tlocation %lf %lf %lf ", position[0], position[1], position[2]);
        if (light.kind == 5) {
            vrml_line("\t\tdirection %lf %lf %lf ", second[0], second[1], second[2]);
            vrml_line("\t\tdropOffRate %lf ", double(light.drop_off_rate));
            // The angle is held in degrees and written in radians: 45 becomes about 0.785.
            vrml_line("\t\tcutOffAngle %lf ", light.cut_off_angle * kTableRadiansPerDegree);
        }
    }
    vrml_line("\t}");
}

// Visits the items with the visible status words set as the treat status, then restores the
// caller's own. There is no return between the two settings, and one added there would leave the
// changed status behind.
void vrml_write_items() {
    int treat[8], visible[8], words = 0;
    VPI_getStatusTreat(treat);
    VPI_getStatusVisib(visible);
    VPI_getLayerStatus(&words);
    int kept[8];
    std::memcpy(kept, treat, sizeof kept);
    VPI_setStatusTreat(visible);
    const bool faceter = VPI_initBodyFaceter() != 0;
    if (VPI_initStackTraversal()) {
        void *item = nullptr;
        int type = 0, more = 0;
        while (VPI_getNextItem(&item, &type, &more)) {
            // A negative type is handled like its positive value, so -3 also gives a line node.
            switch (type < 0 ? -type : type) {
                case 1: vrml_face_node(); break;
                case 2: vrml_solid_node(); break;
                case 3: vrml_line_node(); break;
                case 4: case 5: case 6: case 7: case 8: case 9: vrml_meshed_pipe_node(item, type, false); break;
                case 10: vrml_submodel_items(); break;
                case 11: vrml_arc_node(); break;
                case 13: vrml_irregular_node(); break;
                case 14: vrml_ufo_node(); break;
                case 15: vrml_annotation_node(); break;
                case 23:
                    // Bodies need the faceter; if it did not start they are skipped while the
                    // other items are still written.
                    if (faceter) vrml_body_node(item);
                    break;
                default: break;
            }
            // Tested after the item is handled, so the last one is written too.
            if (!more) break;
        }
    }
    if (faceter) VPI_terminateBodyFaceter();
    VPI_setStatusTreat(kept);
}
