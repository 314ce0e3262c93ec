// The drawing database of the DWG/DXF exchange: what an export builds
// before the file is written (and what an import reads into): the header
// (measurement, code page, dates, summary comments), the symbol tables
// (layers, linetypes with their complex elements, text styles, dimension
// styles, registered applications, block records with model and paper
// space), layouts with their viewports, the active viewport, and entities.
// Every object gets its handle when it is made; objects are found by id,
// the index into their table. There are no fields to evaluate.
//
// Operations that cannot be done raise KitError with a description, as a
// drawing kit reports its failures; the export entry catches them.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace kit {

struct KitError : std::runtime_error {
    explicit KitError(const std::string &description) : std::runtime_error(description) {}
};

// An object id: the table and the index in it; null when index < 0.
enum class Table { kNone, kLayer, kLinetype, kTextStyle, kDimStyle, kRegApp, kBlock, kLayout, kEntity };
struct ObjectId {
    Table table = Table::kNone;
    int index = -1;
    bool is_null() const { return index < 0; }
    bool operator==(const ObjectId &o) const { return table == o.table && index == o.index; }
};

// One group-code value of an entity or record beyond the common fields.
struct GroupValue {
    enum Kind { kReal, kInt, kText } kind = kInt;
    int code = 0;
    double real = 0;
    long integer = 0;
    std::string text;
    static GroupValue r(int code, double v) { GroupValue g; g.kind = kReal; g.code = code; g.real = v; return g; }
    static GroupValue i(int code, long v) { GroupValue g; g.kind = kInt; g.code = code; g.integer = v; return g; }
    static GroupValue t(int code, const std::string &v) { GroupValue g; g.kind = kText; g.code = code; g.text = v; return g; }
};

struct Point3 {
    double x = 0, y = 0, z = 0;
};

struct Layer {
    unsigned long handle = 0;
    std::string name;
    int colour = 7;
    ObjectId linetype;
    bool frozen = false, off = false;
    bool viewport_frozen = false, locked = false;  // frozen in new viewports; locked
};

// One dash of a linetype: its length (negative a gap) and what is drawn in
// it: nothing, a text in a style or a shape of a shape file.
struct Dash {
    double length = 0;
    enum Kind { kPlain, kText, kShape } kind = kPlain;
    ObjectId style;
    std::string text;
    int shape_number = 0;
    double scale = 1, rotation = 0, offset_x = 0, offset_y = 0;
};

struct Linetype {
    unsigned long handle = 0;
    std::string name, comments;
    double pattern_length = 0;
    std::vector<Dash> dashes;
};

struct TextStyle {
    unsigned long handle = 0;
    std::string name;
    bool shape_file = false;
    double text_size = 0, x_scale = 1, prior_size = 0.2, obliquing = 0;
    std::string file_name, typeface;
    bool bold = false, italic = false;
    int charset = 0, pitch_and_family = 0;
};

struct DimStyle {
    unsigned long handle = 0;
    std::string name;
    std::vector<GroupValue> values;  // the dimension variables set, by group code
    ObjectId text_style;             // DIMTXSTY; null: the default style
    std::string block1, block2;      // DIMBLK1, DIMBLK2 by block name; empty: none set
};

struct RegApp {
    unsigned long handle = 0;
    std::string name;
};

struct BlockRecord {
    unsigned long handle = 0, begin_handle = 0, end_handle = 0;
    std::string name;
    Point3 origin;
    int flags = 0;    // 1 anonymous (a dimension's block)
    ObjectId layout;  // model and paper spaces
    std::vector<int> entities;  // indexes into the entity list
};

struct Entity {
    unsigned long handle = 0;
    std::string type, subclass;  // "LINE", "AcDbLine"
    int owner = 0;               // block record index
    std::string layer = "0", linetype = "ByLayer";
    int colour = 256;            // 256 by layer, 0 by block
    std::vector<GroupValue> values;
    // Written after the entity: the vertices of a polyline, then SEQEND.
    std::vector<std::vector<GroupValue>> vertices;
    std::vector<unsigned long> vertex_handles;
    unsigned long seqend_handle = 0;
};

struct Viewport {  // a paper-space viewport entity's geometry
    Point3 centre;
    double width = 0, height = 0;
    Point3 view_centre;
    double view_height = 0;
    int id = 1;
    unsigned long handle = 0;
};

struct Layout {
    unsigned long handle = 0;
    std::string name;
    int tab_order = 0;
    int block = 0;  // block record index
    Point3 limits_min, limits_max;
    std::vector<Viewport> viewports;  // the first is the overall viewport
};

// The table record "*Active" of the viewport table.
struct ActiveViewport {
    unsigned long handle = 0;
    Point3 centre;
    double height = 0, width = 0;
    double aspect = 1;
    int circle_sides = 100;
};

struct Header {
    int measurement = 0;  // 0 English, 1 metric
    int code_page = 30;   // the DWG code-page number; 0 undefined
    double created = 0, updated = 0;  // Julian dates (universal time)
    std::string comments;
    ObjectId text_style;  // the default text style
};

class Database {
public:
    // A new drawing with the default contents: the layer "0", the linetypes
    // ByBlock, ByLayer and Continuous, the text style Standard, the
    // dimension style Standard, the application ACAD, model space and two
    // paper spaces with the layouts Model and Layout1, the active viewport.
    explicit Database(int measurement);

    Header header;
    ActiveViewport active_viewport;

    ObjectId add_layer(const std::string &name, int colour, ObjectId linetype);
    ObjectId add_linetype(const std::string &name, const std::string &comments);
    ObjectId add_text_style(const std::string &name, bool shape_file);
    ObjectId add_dim_style(const std::string &name);
    ObjectId add_reg_app(const std::string &name);
    ObjectId add_block(const std::string &name, Point3 origin);
    // A layout with its own paper-space block; made current, it takes the
    // block "*Paper_Space" and the layout that had it gets the new block.
    ObjectId add_layout(const std::string &name);
    void set_current_layout(ObjectId layout);
    // Appends an entity to a block record; its id.
    ObjectId append(int block, Entity entity);

    // Finds by name: exact for blocks and text styles, without regard to
    // case for the others, as the format compares them. Null when absent.
    ObjectId find_layer(const std::string &name) const;
    ObjectId find_linetype(const std::string &name) const;
    ObjectId find_text_style(const std::string &name) const;
    ObjectId find_block(const std::string &name) const;

    Layer &layer(ObjectId id);
    Linetype &linetype(ObjectId id);
    TextStyle &text_style(ObjectId id);
    DimStyle &dim_style(ObjectId id);
    BlockRecord &block(ObjectId id);
    Layout &layout(ObjectId id);
    Entity &entity(ObjectId id);

    int model_space() const { return 0; }
    int paper_space() const;  // the block of the current layout
    ObjectId current_layout() const { return current_layout_; }

    unsigned long new_handle() { return next_handle_++; }
    unsigned long handle_seed() const { return next_handle_; }

    const std::vector<Layer> &layers() const { return layers_; }
    const std::vector<Linetype> &linetypes() const { return linetypes_; }
    const std::vector<TextStyle> &text_styles() const { return text_styles_; }
    const std::vector<DimStyle> &dim_styles() const { return dim_styles_; }
    const std::vector<RegApp> &reg_apps() const { return reg_apps_; }
    const std::vector<BlockRecord> &blocks() const { return blocks_; }
    const std::vector<Layout> &layouts() const { return layouts_; }
    const std::vector<Entity> &entities() const { return entities_; }

private:
    template <typename T>
    static T &at(std::vector<T> &v, ObjectId id, Table t, const char *what);
    ObjectId add_block_record(const std::string &name, Point3 origin);

    unsigned long next_handle_ = 0x20;
    std::vector<Layer> layers_;
    std::vector<Linetype> linetypes_;
    std::vector<TextStyle> text_styles_;
    std::vector<DimStyle> dim_styles_;
    std::vector<RegApp> reg_apps_;
    std::vector<BlockRecord> blocks_;
    std::vector<Layout> layouts_;
    std::vector<Entity> entities_;
    ObjectId current_layout_;
};

// Table handles (the tables themselves, fixed in every drawing).
constexpr unsigned long kBlockTableHandle = 1, kLayerTableHandle = 2, kStyleTableHandle = 3,
                        kLinetypeTableHandle = 5, kViewTableHandle = 6, kUcsTableHandle = 7,
                        kViewportTableHandle = 8, kAppIdTableHandle = 9, kDimStyleTableHandle = 0xA,
                        kRootDictionaryHandle = 0xC, kLayoutDictionaryHandle = 0xD;

}  // namespace kit
