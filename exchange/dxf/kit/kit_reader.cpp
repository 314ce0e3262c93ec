// The DXF reader: the file split into its group pairs, fed to a small
// record machine.
#include "exchange/dxf/kit/kit_reader.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>

#include "exchange/dxf/kit/kit_codepage.h"

namespace kit {

namespace {

// The group codes whose values are reals and integers; the rest are texts.
GroupValue::Kind kind_of(int code) {
    // Handle codes such as 5 and 330 match none of these ranges, so handles are kept as the
    // hexadecimal text the file holds.
    if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
        (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059))
        return GroupValue::kReal;
    if ((code >= 60 && code <= 99) || (code >= 160 && code <= 179) || (code >= 170 && code <= 175) ||
        (code >= 270 && code <= 289) || (code >= 370 && code <= 389) || (code >= 400 && code <= 409) ||
        (code >= 420 && code <= 429) || (code >= 440 && code <= 459) || (code >= 1060 && code <= 1071))
        return GroupValue::kInt;
    return GroupValue::kText;
}

// A string of blanks alone gives an empty one; blanks inside the text stay.
std::string trimmed(const std::string &s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// A colour index as the format allows it (negative: the layer is off);
// anything else gives the fallback.
int colour_of(long value, int fallback) { return value >= -256 && value <= 256 ? static_cast<int>(value) : fallback; }

// Only the field that belongs to the kind is filled. Conversion never fails: a number followed by
// other characters counts up to them, and text that starts with no number gives 0.
GroupValue value_of(int code, const std::string &text) {
    GroupValue g;
    g.code = code;
    g.kind = kind_of(code);
    if (g.kind == GroupValue::kReal) g.real = std::strtod(text.c_str(), nullptr);
    else if (g.kind == GroupValue::kInt) g.integer = std::strtol(text.c_str(), nullptr, 10);
    else g.text = text;
    return g;
}

// The groups whose value counts the values that follow (the size of an
// array a reader would make room for): by entity, the group codes.
struct CountGroup {
    const char *entity;
    int code;
    // The noun that judge_count puts into its error message.
    const char *what;
};
const CountGroup kCountGroups[] = {
    {"SPLINE", 72, "knots"},           {"SPLINE", 73, "control points"}, {"SPLINE", 74, "fit points"},
    {"LWPOLYLINE", 90, "vertices"},    {"LEADER", 76, "vertices"},       {"HATCH", 91, "boundary paths"},
    {"HATCH", 93, "edges or vertices"}, {"HATCH", 78, "pattern lines"},  {"HATCH", 79, "dashes"},
    {"HATCH", 98, "seed points"},       {"MESH", 92, "vertices"},         {"MESH", 93, "face values"},
};
// The fewest bytes one counted value takes in a file: a group code of two
// digits and a value of one, each on its line.
constexpr long long kLeastBytesPerValue = 5;

// Collects the groups of one record and files the record when the next group 0 arrives, because
// only then is it complete. The current section decides which method receives it. The database and
// the ReadInfo are held by reference and must outlive the reader.
class Reader {
public:
    Reader(Database &db, ReadInfo &info, long long size) : db_(db), info_(info), size_(size) {}

    // One group pair; at the byte offset where the pair ends.
    void pair(int c, const std::string &raw, long long at) {
        if (ended_) return;
        at_ = at;
        // Texts in the program's code page, whatever the drawing's encoding.
        const std::string value = kind_of(c) == GroupValue::kText && c != 0 ? text_from_drawing(raw, code_page_, utf8_) : raw;
        // The count is judged while type_ still names the entity it belongs to, and before the
        // pair is stored.
        if (c != 0) judge_count(c, value);
        if (c == 0) {
            // This has to come before type_ and record_ are replaced, as it files the record that
            // just ended. For the same reason ENDSEC clears the section only afterwards: the last
            // record of a section still needs it.
            finish();
            type_ = trimmed(value);
            record_.clear();
            if (type_ == "EOF") ended_ = true;
            else if (type_ == "ENDSEC") section_.clear();
            return;
        }
        // A section's name follows its group 0 as a group 2. With type_ emptied, finish() finds no
        // record to file at the next group 0.
        if (type_ == "SECTION" && c == 2) {
            section_ = trimmed(value);
            type_.clear();
            return;
        }
        // Group 9 names a variable and the groups after it hold its value. Nothing here reaches
        // record_, and the version and code page found here govern the decoding of the texts that
        // follow.
        if (section_ == "HEADER") {
            if (c == 9) variable_ = trimmed(value);
            else if (variable_ == "$ACADVER" && c == 1) {
                info_.version = trimmed(value);
                utf8_ = version_is_utf8(info_.version);
            } else if (variable_ == "$DWGCODEPAGE" && c == 3) {
                code_page_ = code_page_number(trimmed(value));
            }
            return;
        }
        record_.push_back(value_of(c, value));
    }
    bool ended() const { return ended_; }

private:
    void finish() {
        if (type_.empty() || type_ == "SECTION") return;
        // Tables are read even when tables_only is set; the test below it stops only the blocks
        // and entities.
        if (section_ == "TABLES") table_record();
        else if (info_.tables_only) return;
        else if (section_ == "BLOCKS") block_record();
        else if (section_ == "ENTITIES") entity_record(0);
    }

    void table_record() {
        // The TABLE record that opens a table also has a name in group 2, but its type matches no
        // branch below, so it adds nothing.
        const std::string name = group_text(record_, 2, "");
        if (name.empty()) return;
        if (type_ == "LAYER") {
            // A layer that the database already has is updated in place rather than added twice;
            // the other tables work the same way.
            ObjectId id = db_.find_layer(name);
            if (id.is_null()) id = db_.add_layer(name, 7, ObjectId());
            Layer &l = db_.layer(id);
            l.colour = colour_of(group_int(record_, 62, 7), 7);
            l.off = l.colour < 0;
            // The flags are bits: 5 is 1 + 4, a layer both frozen and locked.
            const long flags = group_int(record_, 70, 0);
            l.frozen = (flags & 1) != 0;
            l.viewport_frozen = (flags & 2) != 0;
            l.locked = (flags & 4) != 0;
        } else if (type_ == "LTYPE") {
            ObjectId id = db_.find_linetype(name);
            if (id.is_null()) id = db_.add_linetype(name, group_text(record_, 3, ""));
            Linetype &t = db_.linetype(id);
            t.name = name;  // the drawing's spelling, also of the records every drawing has
            t.pattern_length = group_real(record_, 40, 0);
            // Without this, a linetype already in the database would keep its old dashes in front
            // of those read now.
            t.dashes.clear();
            for (const GroupValue &g : record_)
                if (g.code == 49) {
                    Dash d;
                    d.length = g.real;
                    t.dashes.push_back(d);
                }
        } else if (type_ == "STYLE") {
            ObjectId id = db_.find_text_style(name);
            if (id.is_null()) id = db_.add_text_style(name, false);
            db_.text_style(id).file_name = group_text(record_, 3, "");
        } else if (type_ == "DIMSTYLE") {
            // The names are compared without regard to case, and -1 means that none matched.
            int index = -1;
            for (size_t k = 0; k < db_.dim_styles().size(); ++k)
                if (strcasecmp(db_.dim_styles()[k].name.c_str(), name.c_str()) == 0) index = static_cast<int>(k);
            ObjectId id = index >= 0 ? ObjectId{Table::kDimStyle, index} : db_.add_dim_style(name);
            db_.dim_style(id).values = record_;
        }
    }

    void block_record() {
        if (type_ == "BLOCK") {
            const std::string name = group_text(record_, 2, "");
            ObjectId id = db_.find_block(name);
            if (id.is_null()) {
                // The two spaces keep their records whatever case the file gives.
                if (strcasecmp(name.c_str(), "*Model_Space") == 0 || strcasecmp(name.c_str(), "$MODEL_SPACE") == 0)
                    id = ObjectId{Table::kBlock, db_.model_space()};
                else if (strcasecmp(name.c_str(), "*Paper_Space") == 0 ||
                         strcasecmp(name.c_str(), "$PAPER_SPACE") == 0)
                    id = ObjectId{Table::kBlock, db_.paper_space()};
                else
                    id = db_.add_block(name, Point3{group_real(record_, 10, 0), group_real(record_, 20, 0),
                                                    group_real(record_, 30, 0)});
            }
            // Entities that follow go to this block until ENDBLK sets the index back to -1;
            // records met while it is -1 are passed over.
            block_ = id.index;
            db_.block(id).flags = static_cast<int>(group_int(record_, 70, 0));
        } else if (type_ == "ENDBLK") {
            block_ = -1;
        } else if (block_ >= 0) {
            entity_record(block_);
        }
    }

    // An entity; a polyline's vertices and an insert's attributes are kept
    // with the entity they follow.
    void entity_record(int block) {
        // These records make no entity of their own. A vertex or attribute joins the entity
        // appended last if the types fit and is dropped otherwise; SEQEND fits neither case and is
        // dropped too.
        if (type_ == "VERTEX" || type_ == "ATTRIB" || type_ == "SEQEND") {
            if (last_.is_null()) return;
            Entity &owner = db_.entity(last_);
            const bool fits = (type_ == "VERTEX" && owner.type == "POLYLINE") ||
                              (type_ == "ATTRIB" && owner.type == "INSERT");
            if (fits) owner.vertices.push_back(record_);
            return;
        }
        Entity e;
        e.type = type_;
        // A missing group takes the format's default: layer 0, linetype ByLayer and colour 256,
        // which means by layer.
        e.layer = group_text(record_, 8, "0");
        e.linetype = group_text(record_, 6, "ByLayer");
        e.colour = colour_of(group_int(record_, 62, 256), 256);
        e.values = record_;
        // The ENTITIES section passes 0 as its block; an entity marked there with group 67 = 1
        // belongs to the paper space instead.
        if (block == 0 && group_int(record_, 67, 0) == 1) block = db_.paper_space();
        // Kept so that the vertices or attributes that come next find their owner.
        last_ = db_.append(block, std::move(e));
    }

    // A count the rest of the file cannot hold ends the read before anything
    // is sized by it: such a drawing is damaged or hostile.
    void judge_count(int code, const std::string &value) const {
        for (const CountGroup &g : kCountGroups) {
            if (g.code != code || type_ != g.entity) continue;
            const long long count = std::strtoll(value.c_str(), nullptr, 10);
            // The offset counts a newline after each line, so a last line without one puts it one
            // past the size; nothing is left then, rather than -1.
            const long long left = at_ <= size_ ? size_ - at_ : 0;
            // With 1000 bytes left the limit is 1000 / 5 = 200, so 200 knots pass and 201 raise
            // the error. Dividing the bytes, rather than multiplying the count, keeps a huge count
            // from overflowing. Zero and negative counts pass.
            if (count > left / kLeastBytesPerValue)
                throw KitError("File read error: " + std::to_string(count) + " " + g.what + " of a " + type_ +
                               " cannot fit in the last " + std::to_string(left) + " bytes");
            return;
        }
    }

    Database &db_;
    ReadInfo &info_;
    // at_ is the byte offset just after the current pair, on the same scale as size_.
    long long size_, at_ = 0;
    int code_page_ = 30;
    bool utf8_ = false;
    std::string section_, type_, variable_;
    std::vector<GroupValue> record_;
    int block_ = -1;
    // The entity appended last, null until there is one.
    ObjectId last_;
    bool ended_ = false;
};

}  // namespace

// The first group with the code decides, and later ones are not looked at; an integer group is
// converted.
double group_real(const std::vector<GroupValue> &v, int code, double fallback) {
    for (const GroupValue &g : v)
        if (g.code == code) return g.kind == GroupValue::kReal ? g.real : static_cast<double>(g.integer);
    return fallback;
}

long group_int(const std::vector<GroupValue> &v, int code, long fallback) {
    for (const GroupValue &g : v)
        if (g.code == code) {
            if (g.kind == GroupValue::kInt) return g.integer;
            // A real is cut toward zero, 2.9 giving 2. From 1e15 upward in size, and for NaN,
            // which fails the comparison, the fallback is returned instead of a cast that could be
            // out of range.
            return std::fabs(g.real) < 1e15 ? static_cast<long>(g.real) : fallback;
        }
    return fallback;
}

std::string group_text(const std::vector<GroupValue> &v, int code, const std::string &fallback) {
    for (const GroupValue &g : v)
        if (g.code == code) return g.text;
    return fallback;
}

bool group_has(const std::vector<GroupValue> &v, int code) {
    for (const GroupValue &g : v)
        if (g.code == code) return true;
    return false;
}

void read_dxf(const std::string &path, Database &db, ReadInfo &info) {
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) throw KitError("Can't open file " + path);
    char head[22] = {};
    const size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    // The length is tested first because a shorter file leaves the rest of head zeroed and cannot
    // hold the 18 characters of the signature.
    if (n >= 18 && std::memcmp(head, "AutoCAD Binary DXF", 18) == 0)
        throw KitError("Binary DXF files are not read: save the drawing as an ASCII DXF file");
    // Binary mode keeps the carriage returns, so the offsets summed below agree with the size
    // taken from tellg().
    std::ifstream in(path, std::ios::binary);
    if (!in) throw KitError("Can't open file " + path);
    in.seekg(0, std::ios::end);
    const long long size = static_cast<long long>(in.tellg());
    in.seekg(0, std::ios::beg);
    Reader reader(db, info, size);
    // Pairs of lines: the group code, stripped of the blanks around it, then
    // its value, kept but for the line's carriage return.
    std::string code_line, value;
    long long at = 0, line = 0;
    try {
        while (!reader.ended() && std::getline(in, code_line)) {
            // getline drops the newline, hence the + 1, but keeps a carriage return: "0\r\n"
            // leaves two characters and advances the offset by 3.
            at += static_cast<long long>(code_line.size()) + 1;
            ++line;
            const std::string code_text = trimmed(code_line);
            // A blank last line is taken as the end of the file, not as a bad group code.
            if (code_text.empty() && in.peek() == EOF) break;
            char *end = nullptr;
            const long code = std::strtol(code_text.c_str(), &end, 10);
            // end must reach the end of the text, so "10x" is refused although strtol reads 10
            // from it.
            if (code_text.empty() || *end != '\0' || code < -5 || code > 1071)
                throw KitError("File read error: line " + std::to_string(line) + " holds no group code");
            if (!std::getline(in, value)) break;
            at += static_cast<long long>(value.size()) + 1;
            ++line;
            // Only the carriage return goes; leading and trailing blanks can be part of a text.
            if (!value.empty() && value.back() == '\r') value.pop_back();
            // Group 999 is a comment. It is skipped only after the offset and line number have
            // moved past it.
            if (code != 999) reader.pair(static_cast<int>(code), value, at);
        }
    } catch (const std::bad_alloc &) {
        throw KitError("File read error: a count in the drawing is out of range");
    }
    // Also reached when the loop breaks on a group code without a value line.
    if (!reader.ended()) throw KitError("File read error: the drawing ends before its EOF record");
}

}  // namespace kit
