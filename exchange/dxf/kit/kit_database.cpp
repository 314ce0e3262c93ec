// The drawing database: default contents, objects made and found.
#include "exchange/dxf/kit/kit_database.h"

#include <strings.h>

namespace kit {

namespace {

// The database keeps each kind of object in its own vector and hands out ids made of a table tag
// and an index. The add methods check the name, take a handle from one rising counter and append;
// the finds search by name, and the accessors check an id before they return a reference. Nothing
// is removed, so an id stays valid as long as the database. Entities sit in one common list, and
// blocks hold indexes into it. Layouts and blocks point at each other, and set_current_layout
// keeps both sides in step.
bool same_nocase(const std::string &a, const std::string &b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

const char *table_name(Table t) {
    switch (t) {
        case Table::kLayer: return "layer";
        case Table::kLinetype: return "linetype";
        case Table::kTextStyle: return "text style";
        case Table::kDimStyle: return "dimension style";
        case Table::kRegApp: return "application";
        case Table::kBlock: return "block";
        case Table::kLayout: return "layout";
        case Table::kEntity: return "entity";
        default: return "object";
    }
}

}  // namespace

template <typename T>
T &Database::at(std::vector<T> &v, ObjectId id, Table t, const char *what) {
    // The tag check stops a layer's id from reaching into another table, and a null id fails it as
    // well. The reference returned points into a vector, so it holds only until the next object is
    // added to that table.
    if (id.table != t || id.index < 0 || id.index >= static_cast<int>(v.size()))
        throw KitError(std::string("Invalid object id (") + what + ")");
    return v[id.index];
}

// The order of the steps matters. Handles are given in sequence, so moving a step renumbers the
// objects after it, and later steps rely on records made by earlier ones.
Database::Database(int measurement) {
    header.measurement = measurement ? 1 : 0;
    active_viewport.handle = new_handle();
    add_linetype("ByBlock", "");
    add_linetype("ByLayer", "");
    // Continuous must exist before the first layer, which refers to it.
    const ObjectId continuous = add_linetype("Continuous", "Solid line");
    add_layer("0", 7, continuous);
    const ObjectId standard = add_text_style("Standard", false);
    TextStyle &s = text_style(standard);
    s.file_name = "txt";
    s.prior_size = header.measurement ? 2.5 : 0.2;
    header.text_style = standard;
    add_dim_style("Standard");
    add_reg_app("ACAD");
    // Model space has to be the first block: model_space() returns 0, and set_current_layout
    // treats block 0 as the one that cannot be a paper layout.
    add_block_record("*Model_Space", Point3());
    add_block_record("*Paper_Space", Point3());
    // Model is built by hand because add_layout would tie it to a paper-space block and give it an
    // overall viewport.
    Layout model;
    model.handle = new_handle();
    model.name = "Model";
    model.block = 0;
    model.limits_max = header.measurement ? Point3{420, 297, 0} : Point3{12, 9, 0};
    layouts_.push_back(model);
    blocks_[0].layout = ObjectId{Table::kLayout, 0};
    // add_layout finds the "*Paper_Space" block made above and uses it, so making this layout
    // current needs no exchange of blocks.
    const ObjectId layout1 = add_layout("Layout1");
    set_current_layout(layout1);
}

ObjectId Database::add_layer(const std::string &name, int colour, ObjectId lt) {
    if (name.empty()) throw KitError("Invalid symbol table name");
    // The search ignores case, so "WALL" is refused when "wall" exists.
    if (!find_layer(name).is_null()) throw KitError("Duplicate record name");
    Layer l;
    l.handle = new_handle();
    l.name = name;
    l.colour = colour;
    // A null linetype falls back to Continuous, which the constructor has already added.
    l.linetype = lt.is_null() ? find_linetype("Continuous") : lt;
    layers_.push_back(l);
    return ObjectId{Table::kLayer, static_cast<int>(layers_.size()) - 1};
}

ObjectId Database::add_linetype(const std::string &name, const std::string &comments) {
    if (name.empty()) throw KitError("Invalid symbol table name");
    if (!find_linetype(name).is_null()) throw KitError("Duplicate record name");
    Linetype l;
    l.handle = new_handle();
    l.name = name;
    l.comments = comments;
    linetypes_.push_back(l);
    return ObjectId{Table::kLinetype, static_cast<int>(linetypes_.size()) - 1};
}

ObjectId Database::add_text_style(const std::string &name, bool shape_file) {
    // Shape files are the only styles without a name; any number of them.
    if (name.empty() && !shape_file) throw KitError("Invalid symbol table name");
    // Only named styles are compared, which lets several unnamed shape files stand side by side.
    if (!name.empty() && !find_text_style(name).is_null()) throw KitError("Duplicate record name");
    TextStyle s;
    s.handle = new_handle();
    s.name = name;
    s.shape_file = shape_file;
    text_styles_.push_back(s);
    return ObjectId{Table::kTextStyle, static_cast<int>(text_styles_.size()) - 1};
}

ObjectId Database::add_dim_style(const std::string &name) {
    if (name.empty()) throw KitError("Invalid symbol table name");
    for (const DimStyle &d : dim_styles_)
        if (same_nocase(d.name, name)) throw KitError("Duplicate record name");
    DimStyle d;
    d.handle = new_handle();
    d.name = name;
    dim_styles_.push_back(d);
    return ObjectId{Table::kDimStyle, static_cast<int>(dim_styles_.size()) - 1};
}

ObjectId Database::add_reg_app(const std::string &name) {
    // A name already registered returns its existing id instead of raising an error, so callers
    // may register the same application repeatedly.
    for (int i = 0; i < static_cast<int>(reg_apps_.size()); ++i)
        if (same_nocase(reg_apps_[i].name, name)) return ObjectId{Table::kRegApp, i};
    RegApp a;
    a.handle = new_handle();
    a.name = name;
    reg_apps_.push_back(a);
    return ObjectId{Table::kRegApp, static_cast<int>(reg_apps_.size()) - 1};
}

// Makes the record without checking the name; add_block does the checks for its callers. Each
// block takes three handles: for the record, its beginning and its end.
ObjectId Database::add_block_record(const std::string &name, Point3 origin) {
    BlockRecord b;
    b.handle = new_handle();
    b.begin_handle = new_handle();
    b.end_handle = new_handle();
    b.name = name;
    b.origin = origin;
    blocks_.push_back(b);
    return ObjectId{Table::kBlock, static_cast<int>(blocks_.size()) - 1};
}

ObjectId Database::add_block(const std::string &name, Point3 origin) {
    if (name.empty()) throw KitError("Invalid symbol table name");
    // Block names are compared exactly, so "Door" and "DOOR" are two blocks.
    if (!find_block(name).is_null()) throw KitError("Duplicate record name");
    return add_block_record(name, origin);
}

ObjectId Database::add_layout(const std::string &name) {
    for (const Layout &l : layouts_)
        if (same_nocase(l.name, name)) throw KitError("Duplicate record name");
    // Model is in the list but is not a paper layout, hence the minus one. For Layout1 the count
    // is 0 and the block is "*Paper_Space"; the next layout counts 1 and gets "*Paper_Space0", the
    // one after it "*Paper_Space1".
    const int paper = static_cast<int>(layouts_.size()) - 1;  // paper-space layouts so far
    const std::string block = paper == 0 ? "*Paper_Space" : "*Paper_Space" + std::to_string(paper - 1);
    ObjectId b = find_block(block);
    if (b.is_null()) b = add_block_record(block, Point3());
    Layout l;
    l.handle = new_handle();
    l.name = name;
    l.tab_order = paper + 1;
    l.block = b.index;
    l.limits_max = header.measurement ? Point3{420, 297, 0} : Point3{12, 9, 0};
    // The overall viewport: the whole sheet.
    Viewport overall;
    overall.handle = new_handle();
    overall.id = 1;
    // On a metric sheet of 420 by 297 the centre is (210, 148.5). The view has the same centre and
    // height as the viewport, so the sheet shows at its own size.
    overall.centre = Point3{l.limits_max.x / 2, l.limits_max.y / 2, 0};
    overall.width = l.limits_max.x;
    overall.height = l.limits_max.y;
    overall.view_centre = overall.centre;
    overall.view_height = overall.height;
    l.viewports.push_back(overall);
    layouts_.push_back(l);
    const ObjectId id{Table::kLayout, static_cast<int>(layouts_.size()) - 1};
    // The link back from the block is needed by set_current_layout, which finds the layout to
    // displace through it.
    blocks_[b.index].layout = id;
    return id;
}

// Raises KitError for an id that is no layout and for Model, before anything is changed.
void Database::set_current_layout(ObjectId id) {
    Layout &l = layout(id);
    if (l.block == 0) throw KitError("Model space cannot be the current paper layout");
    const int paper = find_block("*Paper_Space").index;
    if (l.block != paper) {
        // The current layout always owns "*Paper_Space": the two layouts
        // exchange their blocks' contents and names stay where they are.
        Layout &old = layout(blocks_[paper].layout);
        // Only the lists of indexes change places; the entities stay where they are in the common
        // list, so their ids remain valid. Their owner fields must follow, which the two loops see
        // to.
        std::swap(blocks_[paper].entities, blocks_[l.block].entities);
        for (int e : blocks_[paper].entities) entities_[e].owner = paper;
        for (int e : blocks_[l.block].entities) entities_[e].owner = l.block;
        // The order counts here. The old layout and its new block are linked while l.block still
        // names that block and "*Paper_Space" still names the old layout; only then are those two
        // overwritten.
        old.block = l.block;
        blocks_[l.block].layout = blocks_[paper].layout;
        l.block = paper;
        blocks_[paper].layout = id;
    }
    current_layout_ = id;
}

int Database::paper_space() const { return find_block("*Paper_Space").index; }

// Works on its own copy, so the caller's entity gets no handles and the returned id is the way to
// the stored one. The vertices must be complete beforehand, because their handles are given here:
// a polyline of three vertices takes five, one for itself, three for the vertices and one for
// SEQEND.
ObjectId Database::append(int block, Entity e) {
    if (block < 0 || block >= static_cast<int>(blocks_.size())) throw KitError("Invalid owner block");
    if (e.type.empty()) throw KitError("Invalid entity");
    e.handle = new_handle();
    for (size_t i = 0; i < e.vertices.size(); ++i) e.vertex_handles.push_back(new_handle());
    if (!e.vertices.empty()) e.seqend_handle = new_handle();
    e.owner = block;
    entities_.push_back(e);
    const int index = static_cast<int>(entities_.size()) - 1;
    // The block keeps the index, so the order of appending is the order of its entities.
    blocks_[block].entities.push_back(index);
    return ObjectId{Table::kEntity, index};
}

ObjectId Database::find_layer(const std::string &name) const {
    for (int i = 0; i < static_cast<int>(layers_.size()); ++i)
        if (same_nocase(layers_[i].name, name)) return ObjectId{Table::kLayer, i};
    return ObjectId();
}

ObjectId Database::find_linetype(const std::string &name) const {
    for (int i = 0; i < static_cast<int>(linetypes_.size()); ++i)
        if (same_nocase(linetypes_[i].name, name)) return ObjectId{Table::kLinetype, i};
    return ObjectId();
}

ObjectId Database::find_text_style(const std::string &name) const {
    // Unnamed styles are passed over, so a shape file is never found by name; the others match
    // without regard to case.
    for (int i = 0; i < static_cast<int>(text_styles_.size()); ++i)
        if (!text_styles_[i].name.empty() && same_nocase(text_styles_[i].name, name))
            return ObjectId{Table::kTextStyle, i};
    return ObjectId();
}

ObjectId Database::find_block(const std::string &name) const {
    for (int i = 0; i < static_cast<int>(blocks_.size()); ++i)
        if (blocks_[i].name == name) return ObjectId{Table::kBlock, i};
    return ObjectId();
}

Layer &Database::layer(ObjectId id) { return at(layers_, id, Table::kLayer, table_name(Table::kLayer)); }
Linetype &Database::linetype(ObjectId id) { return at(linetypes_, id, Table::kLinetype, table_name(Table::kLinetype)); }
TextStyle &Database::text_style(ObjectId id) { return at(text_styles_, id, Table::kTextStyle, table_name(Table::kTextStyle)); }
DimStyle &Database::dim_style(ObjectId id) { return at(dim_styles_, id, Table::kDimStyle, table_name(Table::kDimStyle)); }
BlockRecord &Database::block(ObjectId id) { return at(blocks_, id, Table::kBlock, table_name(Table::kBlock)); }
Layout &Database::layout(ObjectId id) { return at(layouts_, id, Table::kLayout, table_name(Table::kLayout)); }
Entity &Database::entity(ObjectId id) { return at(entities_, id, Table::kEntity, table_name(Table::kEntity)); }

}  // namespace kit
