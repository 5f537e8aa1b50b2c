/*
 * Replaces each `use` element of an SVG with a group that holds the shapes of the picture it
 * names. The source supplies that picture's text, its classes are turned into fills, and its
 * shapes are copied under the former `use` node, which keeps its transform.
 */
#include "engine/assets/SvgParts.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/core/Failure.h"

namespace kelvarin {

namespace {

pugi::xml_document Parse(const std::string& svg) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_string(svg.c_str());
    if (!result) throw Failure("a picture is not well-formed: {}", result.description());
    return document;
}

void TurnClassesIntoFills(pugi::xml_node part) {
    const std::string_view rules = part.child_value("style");
    for (const pugi::xpath_node& match : part.select_nodes(".//*[@class]")) {
        pugi::xml_attribute attribute = match.node().attribute("class");
        // The rule must be written just so, with the fill first and no spaces: ".cloth{fill:#ABC}"
        // gives the fill "#ABC".
        const std::string opening = fmt::format(".{}{{fill:", attribute.value());
        const size_t rule = rules.find(opening);
        if (rule == std::string_view::npos) throw Failure("a part has no fill for its class {}", attribute.value());
        const std::string_view fill = rules.substr(rule + opening.size());
        attribute.set_name("fill");
        attribute.set_value(std::string(fill.substr(0, fill.find('}'))).c_str());
    }
    // The style goes last, because `rules` points into its text.
    part.remove_child("style");
}

}  // namespace

std::string InlineSvgParts(std::string svg, const SvgSource& source) {
    if (svg.find("<use") == std::string::npos) return svg;

    const pugi::xml_document whole = Parse(svg);
    // The matches are gathered before the loop, so a `use` within a copied part is not visited.
    // `Resources` passes in parts whose own are already replaced.
    for (const pugi::xpath_node& match : whole.select_nodes("//use")) {
        pugi::xml_node use = match.node();
        const pugi::xml_document part =
            Parse(source(use.attribute("href").value(), use.attribute("data-palette").value()));
        TurnClassesIntoFills(part.document_element());
        use.set_name("g");
        for (const pugi::xml_node& shape : part.document_element()) use.append_copy(shape);
    }
    std::ostringstream text;
    whole.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

}  // namespace kelvarin
