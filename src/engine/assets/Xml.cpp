/*
 * Parses XML into a tree of elements that own their strings, each with the file, line and column
 * where it was written. `Reader` walks the pugixml document once from top to bottom, copying nodes
 * and counting lines as it goes. Only elements and their attributes are kept; text between tags is
 * left out.
 */
#include "engine/assets/Xml.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Failure.h"

namespace kelvarin {

namespace {

/// The text is parsed in place, so the address of a name tells where in the file it stands.
class Reader {
public:
    Reader(std::string_view text, std::string_view file) : _text(text), _file(file), _buffer(text) {}

    XmlElement ReadRoot() {
        pugi::xml_document document;
        const auto result =
            document.load_buffer_inplace(_buffer.data(), _buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) PlaceOf(_buffer.data() + result.offset).Fail(result.description());
        return Read(document.document_element());
    }

private:
    XmlElement Read(pugi::xml_node node) {
        // `PlaceOf` never counts backwards, so the element's name comes first, then its
        // attributes, then its children.
        XmlElement element{node.name(), PlaceOf(node.name())};
        for (const pugi::xml_attribute attribute : node.attributes())
            element.attributes.push_back({attribute.name(), attribute.value(), PlaceOf(attribute.name())});
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) element.children.push_back(Read(child));
        return element;
    }

    /// Places are asked for in the order of the file, so counting goes on from the one before.
    SourcePlace PlaceOf(const char* address) {
        const size_t offset = std::min(static_cast<size_t>(address - _buffer.data()), _text.size());
        for (; _counted < offset; ++_counted) {
            if (_text[_counted] == '\n') {
                ++_line;
                _column = 1;
            } else if ((_text[_counted] & 0xC0) != 0x80) {
                ++_column;
            }
        }
        return {std::string(_file), _line, _column};
    }

    std::string_view _text;
    std::string_view _file;
    // Parsing overwrites parts of this copy. Lines are therefore counted in `_text`, where the
    // same offset still holds the original character.
    std::string _buffer;
    size_t _counted = 0;
    int _line = 1;
    int _column = 1;
};

}  // namespace

void SourcePlace::Fail(std::string_view message) const {
    throw Failure("{}:{}:{}: {}", file, line, column, message);
}

XmlElement XmlElement::Parse(std::string_view text, std::string_view file) {
    return Reader(text, file).ReadRoot();
}

XmlElement XmlElement::Load(std::string_view file) {
    return Parse(Assets::Get().Read(file), file);
}

void XmlElement::ExpectTag(std::string_view expected) const {
    if (tag != expected) place.Fail(fmt::format("expected <{}>, not <{}>", expected, tag));
}

}  // namespace kelvarin
