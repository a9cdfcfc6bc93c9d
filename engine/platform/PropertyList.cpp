#include "engine/platform/PropertyList.h"

#include <cstring>
#include <pugixml.hpp>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Nesting beyond this is no resource of ours; refusing it keeps the recursion off the
// end of the stack on a hostile file.
constexpr int kMaxDepth = 200;

// Walks the element tree; gives up (tooDeep) rather than recurse without bound.
class Reader {
  public:
    bool tooDeep = false;

    Value readElement(const pugi::xml_node& node, int depth) {
        if (depth > kMaxDepth) {
            tooDeep = true;
            return Value();
        }
        const char* name = node.name();
        if (std::strcmp(name, "dict") == 0) {
            return readDict(node, depth);
        }
        if (std::strcmp(name, "array") == 0) {
            return readArray(node, depth);
        }
        if (std::strcmp(name, "true") == 0) {
            return Value(true);
        }
        if (std::strcmp(name, "false") == 0) {
            return Value(false);
        }
        const Value text(node.text().get());
        if (std::strcmp(name, "integer") == 0) {
            return Value(text.asInt64());
        }
        if (std::strcmp(name, "real") == 0) {
            return Value(text.asDouble());
        }
        return text;
    }

  private:
    Value readDict(const pugi::xml_node& node, int depth) {
        ValueMap map;
        // Children alternate <key> and a value; a value without its key is skipped.
        std::string key;
        bool haveKey = false;
        for (pugi::xml_node child = node.first_child(); child && !tooDeep;
             child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::strcmp(child.name(), "key") == 0) {
                key = child.text().get();
                haveKey = true;
                continue;
            }
            if (haveKey) {
                map[key] = readElement(child, depth + 1);
                haveKey = false;
            }
        }
        return Value(std::move(map));
    }

    Value readArray(const pugi::xml_node& node, int depth) {
        ValueVector vector;
        for (pugi::xml_node child = node.first_child(); child && !tooDeep;
             child = child.next_sibling()) {
            if (child.type() == pugi::node_element) {
                vector.push_back(readElement(child, depth + 1));
            }
        }
        return Value(std::move(vector));
    }
};

}  // namespace

Value parsePropertyList(std::string_view xml, const std::string& sourceName) {
    pugi::xml_document document;
    // Entity and character references are decoded, whitespace inside strings is kept as
    // written (multi-line values carry their line breaks).
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_auto);
    if (!result) {
        logMessage("property list %s is not well-formed XML: %s at byte %lld", sourceName.c_str(),
                   result.description(), static_cast<long long>(result.offset));
        return Value();
    }
    pugi::xml_node root = document.document_element();
    if (root && std::strcmp(root.name(), "plist") == 0) {
        root =
            root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    }
    if (!root) {
        logMessage("property list %s holds no value", sourceName.c_str());
        return Value();
    }
    Reader reader;
    Value value = reader.readElement(root, 0);
    if (reader.tooDeep) {
        logMessage("property list %s is nested deeper than %d levels", sourceName.c_str(),
                   kMaxDepth);
        return Value();
    }
    return value;
}

}  // namespace engine
