// The libxml2 entry points the description files use, each a forwarder to
// the same function of libxml2, loaded when a description is first read or
// written rather than when the program starts: libxml2 pulls in the ICU
// libraries, whose mapping and binding every start paid, a text-only run
// reading no description at all. The program links no libxml2 itself, so a
// call of an entry point missing here fails to link: add its line (the
// prototype as libxml2's headers declare it). Readers ask xml_available
// first.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include "platform/lazy_library.h"
#include "shell/ribbon/kiro_lib.h"

namespace {

LazyLibrary &xml_library() {
    static LazyLibrary *const library = new LazyLibrary{"libxml2.so.2"};
    return *library;
}

}  // namespace

bool xml_available(std::string *error) { return xml_library().load(error); }

// xmlFree is a variable of libxml2 (the deallocator it was set up with), so
// it is read from the library rather than forwarded.
void xml_free(void *memory) {
    static xmlFreeFunc *const deallocator = static_cast<xmlFreeFunc *>(xml_library().symbol("xmlFree"));
    (*deallocator)(memory);
}

VELKO_LAZY_ENTRY(xml_library(), xmlNodePtr, xmlAddChild, (xmlNodePtr parent, xmlNodePtr cur), (parent, cur))
VELKO_LAZY_ENTRY(xml_library(), void, xmlDocDumpFormatMemoryEnc, (xmlDocPtr out_doc, xmlChar **doc_txt_ptr, int *doc_txt_len, const char *txt_encoding, int format), (out_doc, doc_txt_ptr, doc_txt_len, txt_encoding, format))
VELKO_LAZY_ENTRY(xml_library(), xmlNodePtr, xmlDocGetRootElement, (const xmlDoc *doc), (doc))
VELKO_LAZY_ENTRY(xml_library(), xmlNodePtr, xmlDocSetRootElement, (xmlDocPtr doc, xmlNodePtr root), (doc, root))
VELKO_LAZY_ENTRY(xml_library(), void, xmlFreeDoc, (xmlDocPtr cur), (cur))
VELKO_LAZY_ENTRY(xml_library(), xmlErrorPtr, xmlGetLastError, (void), ())
VELKO_LAZY_ENTRY(xml_library(), long, xmlGetLineNo, (const xmlNode *node), (node))
VELKO_LAZY_ENTRY(xml_library(), xmlNodePtr, xmlNewChild, (xmlNodePtr parent, xmlNsPtr ns, const xmlChar *name, const xmlChar *content), (parent, ns, name, content))
VELKO_LAZY_ENTRY(xml_library(), xmlNodePtr, xmlNewComment, (const xmlChar *content), (content))
VELKO_LAZY_ENTRY(xml_library(), xmlDocPtr, xmlNewDoc, (const xmlChar *version), (version))
VELKO_LAZY_ENTRY(xml_library(), xmlNodePtr, xmlNewNode, (xmlNsPtr ns, const xmlChar *name), (ns, name))
VELKO_LAZY_ENTRY(xml_library(), xmlAttrPtr, xmlNewProp, (xmlNodePtr node, const xmlChar *name, const xmlChar *value), (node, name, value))
VELKO_LAZY_ENTRY(xml_library(), void, xmlNodeAddContent, (xmlNodePtr cur, const xmlChar *content), (cur, content))
VELKO_LAZY_ENTRY(xml_library(), xmlChar *, xmlNodeListGetString, (xmlDocPtr doc, const xmlNode *list, int inLine), (doc, list, inLine))
VELKO_LAZY_ENTRY(xml_library(), xmlDocPtr, xmlReadFile, (const char *URL, const char *encoding, int options), (URL, encoding, options))
