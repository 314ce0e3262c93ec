// The DXF writer of the drawing database.
#include "exchange/dxf/kit/kit_writer.h"


#include <cstring>
#include <memory>

#include "exchange/dxf/kit/kit_codepage.h"
#include "exchange/dxf/kit/kit_dxf_stream.h"

namespace kit {

namespace {

// Turns a Database into the group sequence of an ASCII drawing: header, tables, blocks and
// entities, then the objects for releases other than R12. The methods of Out send their groups
// through small helpers, and those for handles and subclass markers write nothing for R12, which
// lets one sequence serve both forms. Records refer to each other by the handles stored in the
// database, which is const here, so the handles must be assigned beforehand. The order of the
// calls is the order in the file. write_dxf opens the stream, runs Out once and turns a failure to
// create or finish the file into a KitError.
constexpr unsigned long kGroupDictionaryHandle = 0xE;

// Keeps references to the writer and the database, so both must outlive it; write_dxf uses it as a
// temporary within one statement.
class Out {
public:
    // The comparison for utf8_ relies on the releases being declared in ascending order.
    Out(DL_Writer &w, const Database &db, DxfRelease release)
        : w_(w), db_(db), release_(release), r2000_(release != DxfRelease::kR12),
          utf8_(release >= DxfRelease::kR2007) {}

    void write();

private:
    // Writes the value as it stands. Names and texts from the database have to go through text()
    // first to reach the drawing's encoding.
    void s(int code, const std::string &v) const { w_.dxfString(code, v); }
    void i(int code, long v) const { w_.dxfInt(code, static_cast<int>(v)); }
    void r(int code, double v) const { w_.dxfReal(code, v); }
    // The cast to int is undone by the writer, which prints the value as unsigned, so handles of
    // up to 32 bits come out unchanged.
    void h(int code, unsigned long v) const {
        if (r2000_) w_.dxfHex(code, static_cast<int>(v));
    }
    void marker(const char *subclass) const {
        if (r2000_) s(100, subclass);
    }
    // The format spaces the coordinates of a point ten codes apart: code 10 gives 10, 20 and 30,
    // and code 110 gives 110, 120 and 130. Without z the third is left out, for groups that are
    // two-dimensional.
    void point(int code, const Point3 &p, bool z = true) const {
        r(code, p.x);
        r(code + 10, p.y);
        if (z) r(code + 20, p.z);
    }
    // Texts go out in the drawing's code page (UTF-8 from R2007 on), the
    // fonts' signs as codes.
    std::string text(const std::string &t) const {
        return utf8_ ? text_for_drawing_utf8(t) : text_for_drawing(t, db_.header.code_page);
    }
    void value(const GroupValue &g) const;

    void header() const;
    void table_begin(const char *name, unsigned long handle, int count) const;
    void table_end() const { s(0, "ENDTAB"); }
    void record_begin(const char *type, unsigned long handle, unsigned long table, const char *subclass,
                      int handle_code = 5) const;
    void tables() const;
    void active_viewport() const;
    void linetypes() const;
    void layers() const;
    void text_styles() const;
    void dim_styles() const;
    void blocks() const;
    void entity(const Entity &e) const;
    void viewport(const Viewport &v, unsigned long owner) const;
    void space_entities(int block) const;
    void objects() const;
    void layout(const Layout &l) const;

    DL_Writer &w_;
    const Database &db_;
    DxfRelease release_;
    bool r2000_, utf8_;
};

void Out::value(const GroupValue &g) const {
    // R12 has no subclass markers, owner handles, application groups or lineweights, so values
    // that carry them are dropped here.
    if (!r2000_ && (g.code == 100 || g.code == 5 || g.code == 330 || g.code == 102 || g.code == 370)) return;
    switch (g.kind) {
        case GroupValue::kReal: r(g.code, g.real); break;
        case GroupValue::kInt: i(g.code, g.integer); break;
        case GroupValue::kText:
            // Handles are held as hexadecimal text: "1f" is parsed to 31 and written as 1F. Going
            // through h() also leaves them out of an R12 file, including codes such as 340 that
            // the test above does not name.
            if (g.code == 5 || (g.code >= 320 && g.code <= 369)) h(g.code, std::strtoul(g.text.c_str(), nullptr, 16));
            else s(g.code, text(g.text));
            break;
    }
}

void Out::header() const {
    s(0, "SECTION");
    s(2, "HEADER");
    s(9, "$ACADVER");
    s(1, dxf_release_version(release_));
    s(9, "$DWGCODEPAGE");
    s(3, code_page_name(db_.header.code_page));
    s(9, "$INSBASE");
    point(10, Point3());
    s(9, "$CLAYER");
    s(8, "0");
    s(9, "$CELTYPE");
    s(6, r2000_ ? "ByLayer" : "BYLAYER");
    const std::vector<TextStyle> &styles = db_.text_styles();
    const int ts = db_.header.text_style.index;
    s(9, "$TEXTSTYLE");
    // The index is checked against the table, so a header without a valid text style names
    // Standard.
    s(7, text(ts >= 0 && ts < static_cast<int>(styles.size()) ? styles[ts].name : "Standard"));
    if (r2000_) {
        s(9, "$MEASUREMENT");
        i(70, db_.header.measurement);
        s(9, "$TDUCREATE");
        r(40, db_.header.created);
        s(9, "$TDUUPDATE");
        r(40, db_.header.updated);
        s(9, "$HANDSEED");
        // Programs that open the drawing give out new handles from this value, so it must lie
        // above the handles written below.
        w_.dxfHex(5, static_cast<int>(db_.handle_seed()));
    }
    s(0, "ENDSEC");
    if (r2000_) {
        s(0, "SECTION");
        s(2, "CLASSES");
        s(0, "ENDSEC");
    }
}

// Opens a table that the caller must close with table_end(). The owner handle 0 says that the
// table belongs to no other object.
void Out::table_begin(const char *name, unsigned long handle, int count) const {
    s(0, "TABLE");
    s(2, name);
    h(5, handle);
    h(330, 0);
    marker("AcDbSymbolTable");
    i(70, count);
}

// The common marker has to come before the record's own one, and both before the groups of the
// record, since in these releases a marker tells to which class the groups after it belong.
void Out::record_begin(const char *type, unsigned long handle, unsigned long table, const char *subclass,
                       int handle_code) const {
    s(0, type);
    h(handle_code, handle);
    h(330, table);
    marker("AcDbSymbolTableRecord");
    marker(subclass);
}

void Out::active_viewport() const {
    const ActiveViewport &v = db_.active_viewport;
    table_begin("VPORT", kViewportTableHandle, 1);
    record_begin("VPORT", v.handle, kViewportTableHandle, "AcDbViewportTableRecord");
    s(2, r2000_ ? "*Active" : "*ACTIVE");
    i(70, 0);
    // The corners (0, 0) and (1, 1) make the viewport fill the whole drawing area.
    point(10, Point3{0, 0, 0}, false);
    point(11, Point3{1, 1, 0}, false);
    point(12, v.centre, false);
    point(13, Point3(), false);
    point(14, Point3{0.5, 0.5, 0}, false);
    point(15, Point3{0.5, 0.5, 0}, false);
    // Looking along (0, 0, 1) at the target in the origin, written next, gives a plan view.
    point(16, Point3{0, 0, 1});
    point(17, Point3());
    r(40, v.height);
    r(41, v.aspect);
    r(42, 50);
    r(43, 0);
    r(44, 0);
    r(50, 0);
    r(51, 0);
    i(71, 0);
    i(72, v.circle_sides);
    i(73, 1);
    i(74, 3);
    i(75, 0);
    i(76, 0);
    i(77, 0);
    i(78, 0);
    table_end();
}

void Out::linetypes() const {
    table_begin("LTYPE", kLinetypeTableHandle, static_cast<int>(db_.linetypes().size()));
    for (const Linetype &l : db_.linetypes()) {
        record_begin("LTYPE", l.handle, kLinetypeTableHandle, "AcDbLinetypeTableRecord");
        // R12 readers know the three standard names in capitals.
        std::string name = l.name;
        if (!r2000_ && (name == "ByBlock" || name == "ByLayer" || name == "Continuous"))
            for (char &c : name) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        s(2, text(name));
        i(70, 0);
        s(3, text(l.comments));
        i(72, 65);
        // This must equal the number of groups 49 written below, as readers size their list by it.
        i(73, static_cast<long>(l.dashes.size()));
        r(40, l.pattern_length);
        for (const Dash &d : l.dashes) {
            r(49, d.length);
            // An R12 dash is a length and nothing more.
            if (!r2000_) continue;
            int flags = 0;
            // 0 is a plain dash, which ends here; 2 marks an embedded text and 4 a shape, and
            // these go on with style, scale, rotation and offsets.
            if (d.kind == Dash::kText) flags = 2;
            if (d.kind == Dash::kShape) flags = 4;
            i(74, flags);
            if (flags == 0) continue;
            i(75, d.kind == Dash::kShape ? d.shape_number : 0);
            const std::vector<TextStyle> &styles = db_.text_styles();
            // A style index outside the table is written as handle 0 instead of being looked up.
            h(340, d.style.index >= 0 && d.style.index < static_cast<int>(styles.size()) ? styles[d.style.index].handle
                                                                                          : 0);
            r(46, d.scale);
            r(50, d.rotation);
            r(44, d.offset_x);
            r(45, d.offset_y);
            if (d.kind == Dash::kText) s(9, text(d.text));
        }
    }
    table_end();
}

void Out::layers() const {
    table_begin("LAYER", kLayerTableHandle, static_cast<int>(db_.layers().size()));
    for (const Layer &l : db_.layers()) {
        record_begin("LAYER", l.handle, kLayerTableHandle, "AcDbLayerTableRecord");
        s(2, text(l.name));
        i(70, l.frozen ? 1 : 0);
        i(62, l.off ? -l.colour : l.colour);
        const std::vector<Linetype> &lts = db_.linetypes();
        std::string lt = l.linetype.index >= 0 && l.linetype.index < static_cast<int>(lts.size())
                             ? lts[l.linetype.index].name
                             : "Continuous";
        // linetypes() writes this name in capitals for R12, and the reference has to match it.
        if (!r2000_ && lt == "Continuous") lt = "CONTINUOUS";
        s(6, text(lt));
        // -3 stands for the default lineweight.
        if (r2000_) i(370, -3);
    }
    table_end();
}

void Out::text_styles() const {
    table_begin("STYLE", kStyleTableHandle, static_cast<int>(db_.text_styles().size()));
    for (const TextStyle &t : db_.text_styles()) {
        record_begin("STYLE", t.handle, kStyleTableHandle, "AcDbTextStyleTableRecord");
        s(2, text(t.name));
        i(70, t.shape_file ? 1 : 0);
        r(40, t.text_size);
        r(41, t.x_scale);
        r(50, t.obliquing);
        i(71, 0);
        r(42, t.prior_size);
        s(3, text(t.file_name));
        s(4, "");
        if (r2000_ && !t.typeface.empty()) {
            // The typeface of a TrueType style travels as extended data.
            s(1001, "ACAD");
            s(1000, text(t.typeface));
            // Packed as pitch and family in the low byte, character set in the next and the two
            // style bits above. Pitch 0x22, character set 0xEE and italic give 0x100EE22. The
            // masks keep a negative or oversized field from spilling into its neighbours.
            i(1071, (t.pitch_and_family & 0xff) | ((t.charset & 0xff) << 8) | (t.italic ? 0x1000000 : 0) |
                        (t.bold ? 0x2000000 : 0));
        }
    }
    table_end();
}

void Out::dim_styles() const {
    table_begin("DIMSTYLE", kDimStyleTableHandle, static_cast<int>(db_.dim_styles().size()));
    if (r2000_) {
        marker("AcDbDimStyleTable");
        i(71, 0);
    }
    for (const DimStyle &d : db_.dim_styles()) {
        // A dimension style has its handle in group 105, where other table records use 5.
        record_begin("DIMSTYLE", d.handle, kDimStyleTableHandle, "AcDbDimStyleTableRecord", 105);
        s(2, text(d.name));
        i(70, 0);
        if (!r2000_) {
            // R12 names the arrow blocks; it has no text style of its own.
            if (!d.block1.empty()) s(6, text(d.block1));
            if (!d.block2.empty()) s(7, text(d.block2));
        }
        // For R12, codes from 170 up are left out except 173 to 178, so 271 is skipped while 176
        // is kept. value() then applies its own R12 test to what remains.
        for (const GroupValue &g : d.values)
            if (r2000_ || g.code < 170 || g.code == 173 || g.code == 174 || g.code == 175 || g.code == 176 ||
                g.code == 177 || g.code == 178)
                value(g);
        if (r2000_) {
            const std::vector<TextStyle> &styles = db_.text_styles();
            const int ts = d.text_style.index;
            if (ts >= 0 && ts < static_cast<int>(styles.size())) h(340, styles[ts].handle);
            // A name without a block of its own (the default arrow) sets nothing.
            for (int k = 0; k < 2; ++k) {
                const ObjectId b = db_.find_block(k == 0 ? d.block1 : d.block2);
                // 343 + k gives 343 for the first arrow block and 344 for the second.
                if (!b.is_null()) h(343 + k, db_.blocks()[b.index].handle);
            }
        }
    }
    table_end();
}

void Out::tables() const {
    s(0, "SECTION");
    s(2, "TABLES");
    active_viewport();
    linetypes();
    layers();
    text_styles();
    table_begin("VIEW", kViewTableHandle, 0);
    table_end();
    table_begin("UCS", kUcsTableHandle, 0);
    table_end();
    table_begin("APPID", kAppIdTableHandle, static_cast<int>(db_.reg_apps().size()));
    for (const RegApp &a : db_.reg_apps()) {
        record_begin("APPID", a.handle, kAppIdTableHandle, "AcDbRegAppTableRecord");
        s(2, text(a.name));
        i(70, 0);
    }
    table_end();
    dim_styles();
    // R12 has no block record table; there the BLOCKS section alone describes the blocks.
    if (r2000_) {
        table_begin("BLOCK_RECORD", kBlockTableHandle, static_cast<int>(db_.blocks().size()));
        for (const BlockRecord &b : db_.blocks()) {
            record_begin("BLOCK_RECORD", b.handle, kBlockTableHandle, "AcDbBlockTableRecord");
            s(2, text(b.name));
            const std::vector<Layout> &ls = db_.layouts();
            // A block that is not a layout's space gets handle 0.
            h(340, b.layout.index >= 0 && b.layout.index < static_cast<int>(ls.size()) ? ls[b.layout.index].handle : 0);
        }
        table_end();
    }
    s(0, "ENDSEC");
}

void Out::entity(const Entity &e) const {
    // e.owner is used as an index without a check, so it must name an existing block.
    const BlockRecord &owner = db_.blocks()[e.owner];
    // The comparison covers the first 12 characters only, so further paper spaces such as
    // *Paper_Space0 count too.
    const bool paper = owner.name.compare(0, 12, "*Paper_Space") == 0;
    // The opening groups shared by the entity, its vertices and the closing SEQEND; only type,
    // handle and owner differ.
    auto common = [&](const char *type, unsigned long handle, unsigned long owner_handle) {
        s(0, type);
        h(5, handle);
        h(330, owner_handle);
        marker("AcDbEntity");
        if (paper) i(67, 1);
        s(8, text(e.layer));
    };
    common(e.type.c_str(), e.handle, owner.handle);
    // ByLayer and colour 256 are what a reader assumes when the group is missing, so they are not
    // written.
    if (e.linetype != "ByLayer") s(6, text(e.linetype));
    if (e.colour != 256) i(62, e.colour);
    if (!e.subclass.empty()) marker(e.subclass.c_str());
    for (const GroupValue &g : e.values) value(g);
    for (size_t n = 0; n < e.vertices.size(); ++n) {
        // vertex_handles runs parallel to vertices and must be at least as long. The owner written
        // is the entity itself, not its block.
        common("VERTEX", e.vertex_handles[n], e.handle);
        for (const GroupValue &g : e.vertices[n]) value(g);
    }
    // Readers take vertices or attributes until SEQEND, so it is written exactly when there were
    // some.
    if (!e.vertices.empty()) common("SEQEND", e.seqend_handle, e.handle);
}

void Out::viewport(const Viewport &v, unsigned long owner) const {
    s(0, "VIEWPORT");
    h(5, v.handle);
    h(330, owner);
    marker("AcDbEntity");
    i(67, 1);
    s(8, "0");
    marker("AcDbViewport");
    point(10, v.centre);
    r(40, v.width);
    r(41, v.height);
    // The viewport's id serves twice, as its status in group 68 and as its number in group 69.
    i(68, v.id);
    i(69, v.id);
    point(12, v.view_centre, false);
    point(13, Point3(), false);
    point(14, Point3{0.5, 0.5, 0}, false);
    point(15, Point3{0.5, 0.5, 0}, false);
    point(16, Point3{0, 0, 1});
    point(17, Point3());
    r(42, 50);
    r(43, 0);
    r(44, 0);
    r(45, v.view_height);
    r(50, 0);
    r(51, 0);
    i(72, 100);
    i(90, 32864);
    s(1, "");
    i(281, 0);
    i(71, 1);
    i(74, 0);
    point(110, Point3());
    point(111, Point3{1, 0, 0});
    point(112, Point3{0, 1, 0});
    i(79, 0);
    r(146, 0);
}

// The entities of a space or block; a paper space's viewports first.
void Out::space_entities(int block) const {
    const BlockRecord &b = db_.blocks()[block];
    // Model space has a layout but no viewport entities, and R12 files get none. A layout index
    // that is not negative must be valid, as it is used directly below.
    if (r2000_ && b.layout.index >= 0 && block != db_.model_space())
        for (const Viewport &v : db_.layouts()[b.layout.index].viewports) viewport(v, b.handle);
    for (int e : b.entities) entity(db_.entities()[e]);
}

void Out::blocks() const {
    s(0, "SECTION");
    s(2, "BLOCKS");
    const int paper = db_.paper_space();
    for (int n = 0; n < static_cast<int>(db_.blocks().size()); ++n) {
        const BlockRecord &b = db_.blocks()[n];
        const bool is_paper = b.name.compare(0, 12, "*Paper_Space") == 0;
        std::string name = b.name;
        if (!r2000_) {
            // R12 knows one model and one paper space, by these names.
            if (n == db_.model_space()) name = "$MODEL_SPACE";
            else if (n == paper) name = "$PAPER_SPACE";
            else if (is_paper) continue;
        }
        s(0, "BLOCK");
        // The opening and closing records have handles of their own, and both name the block
        // record as their owner.
        h(5, b.begin_handle);
        h(330, b.handle);
        marker("AcDbEntity");
        if (is_paper) i(67, 1);
        s(8, "0");
        marker("AcDbBlockBegin");
        s(2, text(name));
        i(70, b.flags);
        point(10, b.origin);
        s(3, text(name));
        s(1, "");
        // The two current spaces hold their entities in the entity section.
        if (n != db_.model_space() && n != paper) space_entities(n);
        s(0, "ENDBLK");
        h(5, b.end_handle);
        h(330, b.handle);
        marker("AcDbEntity");
        if (is_paper) i(67, 1);
        s(8, "0");
        marker("AcDbBlockEnd");
    }
    s(0, "ENDSEC");
    s(0, "SECTION");
    s(2, "ENTITIES");
    // Model space first, then the current paper space, whose entities entity() marks with group
    // 67.
    space_entities(db_.model_space());
    space_entities(paper);
    s(0, "ENDSEC");
}

// Reached only through objects(), thus not for R12. The layout is written in two parts, plot
// settings and the layout proper; codes such as 1 and 70 occur in both with different meanings, so
// each group must stay behind its own marker.
void Out::layout(const Layout &l) const {
    s(0, "LAYOUT");
    h(5, l.handle);
    // The braces enclose the objects to be told of changes, here the layout dictionary; the 330
    // after the closing brace names the same dictionary as owner.
    s(102, "{ACAD_REACTORS");
    h(330, kLayoutDictionaryHandle);
    s(102, "}");
    h(330, kLayoutDictionaryHandle);
    marker("AcDbPlotSettings");
    s(1, "");
    s(2, "none_device");
    s(4, "");
    s(6, "");
    for (int c = 40; c <= 49; ++c) r(c, 0);
    r(140, 0);
    r(141, 0);
    r(142, 1);
    r(143, 1);
    const bool model = l.block == db_.model_space();
    i(70, model ? 1712 : 688);
    // The paper unit, 1 for millimetres and 0 for inches, follows the drawing's measurement.
    i(72, db_.header.measurement ? 1 : 0);
    i(73, 0);
    i(74, model ? 0 : 5);
    s(7, "");
    i(75, model ? 0 : 16);
    r(147, 1);
    r(148, 0);
    r(149, 0);
    marker("AcDbLayout");
    s(1, text(l.name));
    i(70, 1);
    i(71, l.tab_order);
    point(10, l.limits_min, false);
    point(11, l.limits_max, false);
    point(12, Point3());
    // The smallest corner lies above the largest, the usual form of extents that hold nothing yet.
    point(14, Point3{1e20, 1e20, 1e20});
    point(15, Point3{-1e20, -1e20, -1e20});
    r(146, 0);
    point(13, Point3());
    point(16, Point3{1, 0, 0});
    point(17, Point3{0, 1, 0});
    i(76, 0);
    // Behind the AcDbLayout marker, 330 is the block record that holds the layout's entities, no
    // longer the owner.
    h(330, db_.blocks()[l.block].handle);
    // Names the last of the layout's viewports; without viewports the group is left out, as there
    // is no handle to give.
    if (!l.viewports.empty()) h(331, l.viewports.back().handle);
}

void Out::objects() const {
    s(0, "SECTION");
    s(2, "OBJECTS");
    // The root dictionary comes first in the section. Its entries are pairs, a name in group 3 and
    // a handle in 350, which must be those of the two dictionaries written next.
    s(0, "DICTIONARY");
    h(5, kRootDictionaryHandle);
    h(330, 0);
    marker("AcDbDictionary");
    i(281, 1);
    s(3, "ACAD_GROUP");
    h(350, kGroupDictionaryHandle);
    s(3, "ACAD_LAYOUT");
    h(350, kLayoutDictionaryHandle);
    s(0, "DICTIONARY");
    h(5, kGroupDictionaryHandle);
    h(330, kRootDictionaryHandle);
    marker("AcDbDictionary");
    i(281, 1);
    s(0, "DICTIONARY");
    h(5, kLayoutDictionaryHandle);
    h(330, kRootDictionaryHandle);
    marker("AcDbDictionary");
    i(281, 1);
    // The dictionary must list its layouts completely before the next group 0 starts another
    // object, hence two loops over the same list.
    for (const Layout &l : db_.layouts()) {
        s(3, text(l.name));
        h(350, l.handle);
    }
    for (const Layout &l : db_.layouts()) layout(l);
    s(0, "ENDSEC");
}

void Out::write() {
    header();
    tables();
    blocks();
    // The R12 format has no OBJECTS section.
    if (r2000_) objects();
    w_.dxfEOF();
}

}  // namespace

const char *dxf_release_version(DxfRelease release) {
    switch (release) {
        case DxfRelease::kR12: return "AC1009";
        case DxfRelease::kR2000: return "AC1015";
        case DxfRelease::kR2004: return "AC1018";
        case DxfRelease::kR2007: return "AC1021";
        case DxfRelease::kR2010: return "AC1024";
        case DxfRelease::kR2013: return "AC1027";
    }
    // Reached only by a value outside the cases above, which is then named as R2000.
    return "AC1015";
}

void write_dxf(const Database &db, const std::string &path, DxfRelease release) {
    // The base writer is only told R12 or R2000; the exact release reaches the file through
    // $ACADVER in header().
    DxfStream w(path, release == DxfRelease::kR12 ? DL_Codes::AC1009 : DL_Codes::AC1015);
    if (w.openFailed()) throw KitError("Cannot create the file " + path);
    Out(w, db, release).write();
    // A block that failed to write earlier is remembered by the stream and reported here, so the
    // result must not be ignored.
    if (!w.finish()) throw KitError("Cannot write the file " + path);
}

}  // namespace kit
