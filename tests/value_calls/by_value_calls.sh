#!/bin/sh
# The program's own code calls the value forms of the exports below; only
# the plug-in interface (model/api, its header model/public, the sample
# library sample/, the plug-ins under plugins/, and C plug-ins) and tests
# call the by-reference entries. Prints each call of an entry found
# elsewhere and fails when there is one.
# Usage: by_value_calls.sh SOURCE_DIR
root=${1:?usage: by_value_calls.sh SOURCE_DIR}
cd "$root" || exit 2

# Each export with the value form the program's own code calls instead.
cat > "${TMPDIR:-/tmp}/velko-value-forms.$$" <<'FORMS'
maallc kernel_array_alloc
mafree kernel_array_free
mastor kernel_array_store
maretr kernel_array_fetch
magrow kernel_array_grow
macount kernel_array_count
maelsize kernel_array_element_size
forpen pack_pen_word
splpen unpack_pen_word
flashc display_flush
updstk commit_new_items
redraw_model redraw_items
facnor polygon_newell_normal
cokill ufo_kill
ufo_blend ufo_blend_by_kind
addlin build_line_item
addarc build_arc_item
addpoi build_point_item
addann build_annotation_item
addsol build_solid_item
addirr build_irregular_item
addpip build_pipe_item
addben build_bend_item
addtju build_tee_item
addsur build_surface_item
dlitem items_delete_by_mode
addvec build_vector_series_item
travin traversal_start_slot
travnx traversal_next_in_slot
exinit explore_solid_start
cowrit ufo_file_write
punch punch_by_mode
adddim add_dimension_item
addufo add_instance_item
addmod add_submodel_item
inqsur inquire_surface
inqpip inquire_pipe
inqext inquire_extrusion
inqirr inquire_irregular
inqpbe inquire_pipe_bend
inqptj inquire_pipe_tee
inqmuf inquire_placement
inqmuf_name_length inquire_placement_name_length
inqvp inquire_vertex_points
inqsc inquire_summary
inqvv inquire_item_value
inq_attrib inquire_attribute
inq_attrib_ref inquire_attribute
inq_gdim inquire_gdim
inq_item_index_name_ref inquire_index_name
inq_item_pens_ref inquire_item_pens
item_type_name_ref inquire_type_name
item_text_ref inquire_text_by_code
pending_attrs_set_ref pending_attrs_set
set_items_text_ref items_set_text
set_items_fill_ref items_set_fill
background_append_ref background_append
item_in_gdim_ref item_in_gdim
item_delete_ref free_item_by_number
punch_lists_ref punch_lists
hidden_line_ref run_hidden_line
shade_ref run_shade
area_calc_ref measure_area_calc
length_calc_ref measure_length_calc
volu_calc_ref measure_volume_calc
mass_props_calc_ref measure_mass_props
item_paerbu_ref item_paerbu
modif_surface_ref modify_surface_item
modif_solid_ref modify_solid_item
modif_irregular_ref modify_irregular_item
modif_vecser_ref modify_vector_series_item
ufo_operation ufo_operate
ufo_instance_transform ufo_place_copy
make_extruded_solid ufo_extrude_polygons
polyop polygon_operation_items
mkmesh mesh_build_solid
mesh_alloc_stack mesh_stack_reserve
mesh_put_entry mesh_entry_put
mesh_get_entry mesh_entry_get
mesh_free_stack mesh_stack_release
daro_call_move daro_move_request
daro_call_op daro_operation
boopip pipe_item_solid
mfclo mf_close
daro_call_raster daro_raster_values
daro_raster_row daro_raster_row_values
hpb_plot_f hpb_plot_to
hpb_select_pen_f hpb_select_pen
hpb_circle_f hpb_circle
hpb_arc_f hpb_arc
hpb_text_f hpb_text
hpb_pen_colour_f hpb_pen_colour
hpb_pen_colour_index_f hpb_pen_colour_index
hpb_set_mode_f hpb_set_copies
hpb_init_f hpb_init
hpb_fill_type_f hpb_fill_type
hpb_instruction_f hpb_instruction
hpb_string_f hpb_char_parameter
FORMS
forms="${TMPDIR:-/tmp}/velko-value-forms.$$"
trap 'rm -f "$forms"' EXIT

find . \( -name .git -o -name 'build*' -o -path ./model/api -o -path ./model/public -o -path ./sample \
          -o -path ./plugins -o -name tests -o -name test \) -prune -o \
       \( -name '*.cpp' -o -name '*.h' \) -type f -print | sed 's|^\./||' | sort |
awk -v forms="$forms" '
BEGIN {
    while ((getline line < forms) > 0) { split(line, f, " "); value[f[1]] = f[2]; names = names (names ? "|" : "") f[1] }
    call = "(^|[^A-Za-z0-9_.>:&])(" names ")[ \t]*\\("
    found = 0
}
{
    file = $0
    lineno = 0
    in_block = 0
    while ((getline text < file) > 0) {
        lineno++
        code = text
        if (in_block) {
            if (index(code, "*/") == 0) continue
            code = substr(code, index(code, "*/") + 2); in_block = 0
        }
        sub(/\/\/.*/, "", code)
        while (index(code, "/*")) {
            start = index(code, "/*"); rest = substr(code, start + 2)
            if (index(rest, "*/")) code = substr(code, 1, start - 1) substr(rest, index(rest, "*/") + 2)
            else { code = substr(code, 1, start - 1); in_block = 1 }
        }
        gsub(/"([^"\\]|\\.)*"/, "\"\"", code)
        while (match(code, call)) {
            hit = substr(code, RSTART, RLENGTH)
            before = substr(code, 1, RSTART)
            code = substr(code, RSTART + RLENGTH)
            name = hit; sub(/^[^A-Za-z_]/, "", name); sub(/[ \t]*\($/, "", name)
            # A declaration or definition names its result type first.
            if (before ~ /(void|int|int32_t|double|char|PyObject)[ \t]*\*?[ \t]*.?$/) continue
            printf "%s:%d: %s by pointer; call %s\n", file, lineno, name, value[name]
            found = 1
        }
    }
    close(file)
}
END {
    exit found
}'
