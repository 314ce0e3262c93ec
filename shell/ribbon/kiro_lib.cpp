// The description reader and writer over libxml2, and the table of the
// elements and attributes a description may hold.
#include "shell/ribbon/kiro_lib.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

#include "kernel/file_layer/file_replace.h"

namespace {

// The kinds of value an attribute may have. A value is only checked against its kind when read;
// the element keeps the text as it was written, and get_int and get_bool convert it at each call.
enum class ValueType { kText, kInt, kUnsigned, kBool, kSize };

// What one element may hold. take_node refuses whatever is not listed, so a new attribute must be
// entered here before a description can use it.
struct ElementRule {
    std::map<std::string, ValueType> attributes;
    std::set<std::string> children;
    bool text = false;  // the element has a text of its own
};

using T = ValueType;

// The table is built at the first call and shared afterwards. A name in a children set needs an
// entry of its own as well: take_node looks in the table before it looks in the parent's set, and
// would report the child as unknown. DropDownMenu and Option name each other, which lets menus
// nest.
const std::map<std::string, ElementRule> &rules() {
    static const std::map<std::string, ElementRule> r = {
        {"Kiro", {{}, {"RibbonBar", "DropDownMenu", "ToolBar"}}},
        {"RibbonBar", {{}, {"RibbonPage", "QuickAccessToolbar", "ApplicationButton"}}},
        {"RibbonPage", {{{"Id", T::kText}, {"Label", T::kText}, {"Mnemonic", T::kText}}, {"RibbonGroup"}}},
        {"RibbonGroup", {{{"Label", T::kText}, {"Caption", T::kText}}, {"RibbonLauncher", "RibbonButton", "RibbonBox"}}},
        {"RibbonLauncher", {{{"Id", T::kText}, {"Command", T::kText}}, {"KeyTip"}}},
        {"RibbonBox", {{{"Newline", T::kBool}}, {"RibbonButton"}}},
        {"RibbonButton",
         {{{"Id", T::kText}, {"Type", T::kText}, {"Command", T::kText}, {"Mnemonic", T::kText}},
          {"KeyTip", "ImageButton", "ComboBox", "CheckBoxButton"}}},
        {"ImageButton", {{{"Label", T::kText}, {"Image", T::kText}, {"Size", T::kSize}}, {"DropDownMenu"}}},
        {"ComboBox", {{{"Width", T::kInt}, {"Height", T::kInt}}, {"ComboOption"}}},
        {"ComboOption",
         {{{"Id", T::kText}, {"Label", T::kText}, {"Image", T::kText}, {"Command", T::kText}, {"Default", T::kBool}},
          {}}},
        {"CheckBoxButton", {{{"Text", T::kText}, {"Default", T::kBool}}, {}}},
        {"QuickAccessToolbar", {{}, {"Button"}}},
        {"Button",
         {{{"Id", T::kText}, {"Label", T::kText}, {"Image", T::kText}, {"Command", T::kText}, {"Mnemonic", T::kText}},
          {"KeyTip"}}},
        {"ApplicationButton",
         {{{"Image", T::kText}, {"Appmnemonic", T::kText}, {"Optmnemonic", T::kText}, {"Exitmnemonic", T::kText}},
          {"KeyTip", "FileMenu", "Gallery"}}},
        {"FileMenu", {{{"Exit", T::kText}, {"Options", T::kBool}}, {"DropDownMenu"}}},
        {"Gallery", {{{"Title", T::kText}, {"Size", T::kUnsigned}}, {"GalleryItem"}}},
        {"GalleryItem", {{{"Id", T::kUnsigned}, {"Text", T::kText}, {"Action", T::kText}}, {}}},
        {"DropDownMenu", {{{"Id", T::kText}}, {"Option"}}},
        {"Option",
         {{{"Id", T::kText}, {"Label", T::kText}, {"Image", T::kText}, {"Command", T::kText}, {"Mnemonic", T::kText}},
          {"DropDownMenu"}}},
        {"KeyTip", {{{"Title", T::kText}, {"Image", T::kText}, {"Help", T::kText}, {"HelpImage", T::kText}}, {}, true}},
        {"ToolBar",
         {{{"Id", T::kInt}, {"Pin", T::kInt}, {"Att", T::kInt}, {"Posx", T::kInt}, {"Posy", T::kInt},
           {"Width", T::kInt}, {"Height", T::kInt}, {"Name", T::kText}, {"CloseAction", T::kText},
           {"ContextAction", T::kText}},
          {"Panel"}}},
        {"Panel",
         {{{"Title", T::kText}, {"Dock", T::kInt}, {"VisibleW", T::kInt}, {"VisibleH", T::kInt}}, {"Control"}}},
        {"Control",
         {{{"Id", T::kInt}, {"Type", T::kInt}, {"Command", T::kText}, {"Posx", T::kInt}, {"Posy", T::kInt},
           {"Width", T::kInt}, {"Height", T::kInt}, {"Fgcolor", T::kInt}, {"Bgcolor", T::kInt}},
          {"KeyTip", "Font", "LabelButton", "PushButton", "ImageButton", "EditButton"}}},
        {"Font", {{{"Size", T::kInt}, {"Bold", T::kBool}, {"Italic", T::kBool}}, {}, true}},
        {"LabelButton", {{{"Text", T::kText}}, {}}},
        {"PushButton", {{{"Text", T::kText}}, {}}},
        {"EditButton",
         {{{"Text", T::kText}, {"Banner", T::kText}, {"Password", T::kText}, {"Maxlen", T::kInt},
           {"Border", T::kBool}},
          {}}},
    };
    return r;
}

std::string lower(std::string s) {
    // The cast matters for bytes above 127: tolower is undefined for a negative char.
    for (char &c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Accepts blanks, an optional sign, digits and blanks, in that order. " -12 " passes when a sign
// is allowed; "- 12" fails because no digit follows the sign at once. The size of the number is
// not checked.
bool is_integer(const std::string &v, bool allow_sign) {
    size_t i = 0;
    while (i < v.size() && std::isspace(static_cast<unsigned char>(v[i]))) ++i;
    if (allow_sign && i < v.size() && (v[i] == '-' || v[i] == '+')) ++i;
    const size_t digits = i;
    while (i < v.size() && std::isdigit(static_cast<unsigned char>(v[i]))) ++i;
    size_t end = i;
    while (end < v.size() && std::isspace(static_cast<unsigned char>(v[end]))) ++end;
    // The first test refuses an empty text or a lone sign, the second a tail such as the "px" of
    // "12px".
    return i > digits && end == v.size();
}

bool value_fits(ValueType type, const std::string &v) {
    switch (type) {
    case T::kText: return true;
    case T::kInt: return is_integer(v, true);
    case T::kUnsigned: return is_integer(v, false);
    case T::kBool: {
        const std::string l = lower(v);
        // The words for true must stay in step with get_bool, which reads each other accepted word
        // as false.
        return l == "true" || l == "false" || l == "1" || l == "0" || l == "yes" || l == "no";
    }
    case T::kSize: {
        const std::string l = lower(v);
        return l == "big" || l == "small";
    }
    }
    return false;
}

const char *type_name(ValueType type) {
    switch (type) {
    case T::kInt: return "an integer";
    case T::kUnsigned: return "an unsigned integer";
    case T::kBool: return "true or false";
    case T::kSize: return "big or small";
    default: return "a text";
    }
}

// An empty text counts as blank, so an element without text passes the text check in take_node.
bool blank(const std::string &s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

std::string where(const std::string &file, int line) { return file + ", line " + std::to_string(line); }

// Builds and checks the element of a node; false with the message.
bool take_node(xmlNode *node, const std::string &file, const KiroPtr &into, std::string *message) {
    const std::string name = reinterpret_cast<const char *>(node->name);
    const int line = int(xmlGetLineNo(node));
    // The result is used without a test against end(), so the name must have a rule: take_document
    // admits only Kiro, and the loop below checks each child before it recurses.
    const auto rule = rules().find(name);
    for (xmlAttr *a = node->properties; a; a = a->next) {
        const std::string attribute = reinterpret_cast<const char *>(a->name);
        // libxml2 joins the attribute's text pieces into a newly allocated string, which is copied
        // into v and then freed. A null result becomes an empty text, which passes as kText but
        // not as a number, a bool or a size.
        xmlChar *value = xmlNodeListGetString(node->doc, a->children, 1);
        const std::string v = value ? reinterpret_cast<const char *>(value) : "";
        xml_free(value);
        const auto type = rule->second.attributes.find(attribute);
        if (type == rule->second.attributes.end()) {
            *message = where(file, line) + ": <" + name + "> has no attribute " + attribute;
            return false;
        }
        if (!value_fits(type->second, v)) {
            *message = where(file, line) + ": " + attribute + " of <" + name + "> must be " + type_name(type->second) +
                       ", not \"" + v + "\"";
            return false;
        }
        into->set(attribute, v);
    }
    // Text may arrive in several pieces, split by comments or child elements, so it is gathered
    // over the whole loop and judged only at the end.
    std::string text;
    for (xmlNode *c = node->children; c; c = c->next) {
        if (c->type == XML_COMMENT_NODE) {
            // Comments are kept as children so that they survive a read followed by a write. No
            // XML element name can begin with "#", so lookups by element name pass over them.
            auto comment = std::make_shared<KiroElement>("#comment", int(xmlGetLineNo(c)));
            comment->set_text(c->content ? reinterpret_cast<const char *>(c->content) : "");
            into->append(comment);
        } else if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            if (c->content) text += reinterpret_cast<const char *>(c->content);
        } else if (c->type == XML_ELEMENT_NODE) {
            const std::string child = reinterpret_cast<const char *>(c->name);
            // Two tests give two messages: a name found nowhere in the table, and a known element
            // in the wrong place.
            if (!rules().count(child)) {
                *message = where(file, int(xmlGetLineNo(c))) + ": unknown element <" + child + ">";
                return false;
            }
            if (!rule->second.children.count(child)) {
                *message = where(file, int(xmlGetLineNo(c))) + ": <" + child + "> cannot stand inside <" + name + ">";
                return false;
            }
            auto element = std::make_shared<KiroElement>(child, int(xmlGetLineNo(c)));
            // The child is filled before it is appended. The first error ends the whole walk, and
            // the partly built tree is dropped because take_document does not hand it out.
            if (!take_node(c, file, element, message)) return false;
            into->append(element);
        }
    }
    // Blanks and line ends between child elements are ignored. Text with any other character is
    // stored whole, with its outer blanks.
    if (!blank(text)) {
        if (!rule->second.text) {
            *message = where(file, line) + ": <" + name + "> holds no text";
            return false;
        }
        into->set_text(text);
    }
    return true;
}

// Takes over doc and frees it whether or not the checks pass. The KiroElement tree holds copies of
// the texts, so it outlives the document.
bool take_document(xmlDoc *doc, const std::string &file, KiroPtr *root, std::string *message) {
    if (!doc) {
        const xmlError *e = xmlGetLastError();
        std::string what = e && e->message ? e->message : "the file cannot be read";
        while (!what.empty() && (what.back() == '\n' || what.back() == ' ')) what.pop_back();
        *message = where(file, e ? e->line : 0) + ": " + what;
        return false;
    }
    xmlNode *top = xmlDocGetRootElement(doc);
    bool ok = false;
    if (!top || std::string(reinterpret_cast<const char *>(top->name)) != "Kiro") {
        *message = where(file, top ? int(xmlGetLineNo(top)) : 1) + ": the root element is not <Kiro>";
    } else {
        auto element = std::make_shared<KiroElement>("Kiro", int(xmlGetLineNo(top)));
        ok = take_node(top, file, element, message);
        // The caller's root is set only after the whole tree has passed, so a refused description
        // never shows up half read.
        if (ok) *root = element;
    }
    xmlFreeDoc(doc);
    return ok;
}

// Nothing is fetched over the network, and parser errors are not printed because take_document
// reports them. Dropping blank nodes lets the writer indent afresh.
constexpr int kReadOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Copies an element into a libxml2 node: attributes, then text, then children in their order.
// Since take_node joined the text pieces, text that stood between children is written ahead of
// them.
void add_children(xmlNode *node, const KiroElement &e) {
    for (const auto &[attribute, value] : e.attributes()) {
        // A password is never stored in a description.
        const std::string stored = e.name() == "EditButton" && attribute == "Password" ? std::string() : value;
        xmlNewProp(node, reinterpret_cast<const xmlChar *>(attribute.c_str()),
                   reinterpret_cast<const xmlChar *>(stored.c_str()));
    }
    // The text is stored as it is and escaped when the document is written.
    if (!e.text().empty()) xmlNodeAddContent(node, reinterpret_cast<const xmlChar *>(e.text().c_str()));
    for (const KiroPtr &c : e.children()) {
        if (c->is_comment()) {
            xmlAddChild(node, xmlNewComment(reinterpret_cast<const xmlChar *>(c->text().c_str())));
            continue;
        }
        // The content is passed as null because the recursive call adds the child's text itself.
        xmlNode *child = xmlNewChild(node, nullptr, reinterpret_cast<const xmlChar *>(c->name().c_str()), nullptr);
        add_children(child, *c);
    }
}

}  // namespace

bool KiroElement::has(const std::string &attribute) const {
    return std::any_of(attributes_.begin(), attributes_.end(), [&](const auto &a) { return a.first == attribute; });
}

// An attribute that is present but empty returns the empty text, not the fallback.
std::string KiroElement::get(const std::string &attribute, const std::string &fallback) const {
    for (const auto &a : attributes_)
        if (a.first == attribute) return a.second;
    return fallback;
}

int KiroElement::get_int(const std::string &attribute, int fallback) const {
    // The fallback covers a missing attribute only. A text that does not begin with a number,
    // possible after set, gives 0.
    return has(attribute) ? std::atoi(get(attribute).c_str()) : fallback;
}

bool KiroElement::get_bool(const std::string &attribute, bool fallback) const {
    if (!has(attribute)) return fallback;
    const std::string v = lower(get(attribute));
    // Any word other than these three reads as false, even when the fallback is true.
    return v == "true" || v == "1" || v == "yes";
}

void KiroElement::set(const std::string &attribute, const std::string &value) {
    for (auto &a : attributes_)
        if (a.first == attribute) {
            // Replacing in place keeps the attribute's position, and so the order in which a file
            // is written.
            a.second = value;
            return;
        }
    attributes_.emplace_back(attribute, value);
}

// Returns null when no child has the name, unlike item, which throws.
KiroPtr KiroElement::first(const std::string &name) const {
    for (const KiroPtr &c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

std::vector<KiroPtr> KiroElement::all(const std::string &name) const {
    std::vector<KiroPtr> out;
    for (const KiroPtr &c : children_)
        if (c->name() == name) out.push_back(c);
    return out;
}

int KiroElement::count(const std::string &name) const {
    return int(std::count_if(children_.begin(), children_.end(), [&](const KiroPtr &c) { return c->name() == name; }));
}

// The index counts from 0 among children of that name only. Among Button, KeyTip, Button,
// item("Button", 1) is the third child. A negative index matches nothing and throws.
KiroPtr KiroElement::item(const std::string &name, int index) const {
    int n = 0;
    // n grows only when the name matches, because && skips the second test otherwise.
    for (const KiroPtr &c : children_)
        if (c->name() == name && n++ == index) return c;
    throw KiroError("No More Elements in the Collection");
}

// The index counts only children with the new child's name and may equal their count, which
// appends. With Button A, KeyTip, Button B, Gallery, index 1 puts a Button just before B, and
// index 2 puts it between B and Gallery.
void KiroElement::insert(int index, const KiroPtr &child) {
    if (index < 0 || index > count(child->name())) throw KiroError("No More Elements in the Collection");
    int n = 0;
    // Stays at the end when no child shares the name, so the first of its kind goes last.
    auto after_last = children_.end();
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if ((*it)->name() != child->name()) continue;
        if (n++ == index) {
            children_.insert(it, child);
            // Return at once: inserting into the list can invalidate the loop's iterator.
            return;
        }
        after_last = it + 1;
    }
    children_.insert(after_last, child);
}

void KiroElement::remove(const KiroPtr &child) {
    // Compares pointers, not contents: an equal-looking copy is not removed, and a child that is
    // not in the list changes nothing.
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

bool kiro_read_file(const std::string &host_path, KiroPtr *root, std::string *message) {
    // Cleared first, so after any failure the caller holds null and not an earlier description.
    root->reset();
    if (!xml_available(message)) return false;
    return take_document(xmlReadFile(host_path.c_str(), nullptr, kReadOptions), host_path, root, message);
}

// Builds a temporary document and returns its UTF-8 text. Nothing is checked against the rules
// here, so a tree changed through set or insert can give a text that kiro_read_file refuses.
std::string kiro_text_of(const KiroElement &root) {
    xmlDoc *doc = xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0"));
    xmlNode *top = xmlNewNode(nullptr, reinterpret_cast<const xmlChar *>(root.name().c_str()));
    // From here the document owns the node and those added below it, so the one xmlFreeDoc
    // releases them all.
    xmlDocSetRootElement(doc, top);
    add_children(top, root);
    xmlChar *bytes = nullptr;
    int size = 0;
    // The last argument asks for indentation. The buffer is allocated by libxml2 and is freed
    // separately from the document.
    xmlDocDumpFormatMemoryEnc(doc, &bytes, &size, "UTF-8", 1);
    std::string out(reinterpret_cast<const char *>(bytes), size_t(size > 0 ? size : 0));
    xml_free(bytes);
    xmlFreeDoc(doc);
    return out;
}

bool kiro_write_file(const KiroElement &root, const std::string &host_path, std::string *message) {
    if (!xml_available(message)) return false;
    // The whole text is made before the file is touched; any result but 0 is reported as a failed
    // write.
    if (velko::replace_file_contents(host_path, kiro_text_of(root)) != 0) {
        *message = "cannot write " + host_path;
        return false;
    }
    return true;
}
