/*
 * Expands XML files into a single tree of templates. Load expands the outermost file; from there
 * Expand handles one element at a time: it fills in parameters and styles, lets ExpandTag turn the
 * tag into a plain node, another file or a component, and then lays the element's own attributes
 * and children over the result. Each use of a file gets its own Scope, which records the
 * parameters taken, while the parsed files and the style sheet stay in the loader for later calls.
 */
#include "engine/templates/TemplateLoader.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Failure.h"
#include "engine/core/Strings.h"

namespace kelvarin {

namespace {

constexpr std::string_view styleSheetFile = "Prefabs/Styles.xml";
constexpr std::string_view tagFolder = "Prefabs/Tags/";
// The outermost file has depth 0 and each nested file adds one, so depth 32 still expands and 33
// fails. Without the limit, a file that includes itself would recurse without end.
constexpr int deepestInclude = 32;

/// The name of the stand-in that `<Children/>` leaves until the file's user fills it.
constexpr std::string_view slotName = "<Children>";

/// Puts `children` in place of the slot somewhere below `node`, if there is one.
bool FillSlot(Template& node, const std::vector<Template>& children) {
    // Direct children are searched before deeper ones, and the search stops at the first slot, so
    // one call fills one slot at most. An empty list still counts as filling: it removes the slot.
    const auto slot = std::ranges::find(node.children, slotName, &Template::name);
    if (slot == node.children.end())
        return std::ranges::any_of(node.children, [&](Template& child) { return FillSlot(child, children); });
    node.children.insert(node.children.erase(slot), children.begin(), children.end());
    return true;
}

ComponentFactory RequireFactory(std::string_view className, std::string_view what, const SourcePlace& place) {
    const ComponentFactory factory = ComponentRegistry::Get().FindFactory(className);
    if (!factory) place.Fail(fmt::format("unknown {} {}", what, className));
    return factory;
}

// Lays an element's attributes over a node that its tag may already have furnished. Components add
// to those present, while other attributes replace their namesakes: a file whose root has one
// component, used with component="A B", ends up with three.
void ApplyAttributes(std::vector<XmlAttribute> attributes, Template& node) {
    if (const auto name = Extract(attributes, "name")) node.name = name->value;
    if (const auto components = Extract(attributes, "component"))
        for (const std::string_view className : Words(components->value))
            node.components.push_back(RequireFactory(className, "component", components->place));
    for (XmlAttribute& attribute : attributes) Override(node.attributes, std::move(attribute));
}

}  // namespace

Template TemplateLoader::Load(std::string_view path) {
    if (!_styles) _styles.emplace(XmlElement::Load(styleSheetFile));
    const XmlElement* root = FindFile(path);
    if (!root) throw Failure("the template {} is missing", path);

    // Nothing is offered to the outermost file, so a parameter met in it needs a default, or the
    // load fails.
    std::vector<XmlAttribute> noParameters;
    Template result = ExpandFile(*root, path, noParameters, 0);
    // No user is left to fill a slot that is still open here, and without this it would become a
    // node of its own.
    FillSlot(result, {});
    return result;
}

// A missing file is remembered as an empty optional, which matters for tags that name a component,
// since a file is looked for first. Callers hold the returned pointer while nested files are
// added, so entries of _files must not move as it grows.
const XmlElement* TemplateLoader::FindFile(std::string_view path) {
    const auto& root = FindOrMake(_files, path, [&]() -> std::optional<XmlElement> {
        const std::string file = fmt::format("{}.xml", path);
        const auto text = Assets::Get().TryRead(file);
        if (!text) return std::nullopt;
        return XmlElement::Parse(*text, file);
    });
    return root ? &*root : nullptr;
}

/// Leaves in `attributes` only those that the file did not take as parameters.
Template TemplateLoader::ExpandFile(const XmlElement& root, std::string_view path,
                                    std::vector<XmlAttribute>& attributes, int depth) {
    if (depth > deepestInclude) root.place.Fail("the template includes itself");
    Scope scope{.offered = attributes, .depth = depth};
    std::optional<Template> result = Expand(root, scope);
    if (!result) root.place.Fail("the root of a template cannot be left out");

    // Replaces a name set on the file's root element; a name given where the file is used still
    // wins, as ApplyAttributes runs later.
    result->name = LastSegment(path);
    // Taken parameters must not also land on the root node as attributes, where Template::Build
    // would reject those that nothing reads. This has to follow Expand, which fills the list.
    for (const std::string& name : scope.taken) Extract(attributes, name);
    return std::move(*result);
}

std::optional<Template> TemplateLoader::Expand(const XmlElement& element, Scope& scope) {
    if (element.tag == "Children") return Template{std::string(slotName)};

    std::vector<XmlAttribute> attributes = Resolve(element, scope);
    // Only an empty value leaves the element out: if="{title|}" keeps it when a title with some
    // text is given, and even "false" or "0" keeps it. Returning here also skips its tag and
    // children.
    if (const auto condition = Extract(attributes, "if"); condition && condition->value.empty()) return std::nullopt;

    Template node = ExpandTag(element, attributes, scope.depth);
    // Errors about this node then point to where a file is used rather than to the root inside
    // that file.
    node.place = element.place;
    ApplyAttributes(std::move(attributes), node);
    ExpandChildren(element, scope, node);
    return node;
}

Template TemplateLoader::ExpandTag(const XmlElement& element, std::vector<XmlAttribute>& attributes, int depth) {
    if (element.tag == "Node") return {element.tag};

    if (element.tag == "Include") {
        const auto source = Extract(attributes, "src");
        if (!source) element.place.Fail("the attribute src is missing");
        const XmlElement* root = FindFile(source->value);
        if (!root) source->place.Fail(fmt::format("the template {} is missing", source->value));
        // What is left after src was extracted serves as the parameters; those that the file does
        // not take stay in the list for ApplyAttributes.
        return ExpandFile(*root, source->value, attributes, depth + 1);
    }

    const std::string path = fmt::format("{}{}", tagFolder, element.tag);
    // A file in the tag folder wins over a component of the same name; only without one must the
    // tag be a registered component.
    if (const XmlElement* root = FindFile(path)) return ExpandFile(*root, path, attributes, depth + 1);
    return {.name = element.tag, .components = {RequireFactory(element.tag, "tag", element.place)}};
}

void TemplateLoader::ExpandChildren(const XmlElement& element, Scope& scope, Template& node) {
    std::vector<Template> children;
    for (const XmlElement& child : element.children) {
        if (child.tag == "Set") continue;
        if (auto expanded = Expand(child, scope)) children.push_back(std::move(*expanded));
    }
    // So far the node holds only what its tag brought, so a slot found here belongs to the file
    // being used. A slot among the new children travels along and waits for the user of the
    // surrounding file.
    if (!FillSlot(node, children)) std::ranges::move(children, std::back_inserter(node.children));

    // These run last, wherever they stand among the children, so that their paths can reach nodes
    // which were only just put in.
    for (const XmlElement& child : element.children)
        if (child.tag == "Set") ExpandSet(child, scope, node);
}

void TemplateLoader::ExpandSet(const XmlElement& element, Scope& scope, Template& root) {
    std::vector<XmlAttribute> attributes = Resolve(element, scope);
    Template* target = &root;
    if (const auto path = Extract(attributes, "path")) {
        // Each step looks at direct children only and takes the first of that name: "Panel/Title"
        // goes to the child Panel, then to its child Title. Without a path, the node itself is
        // changed.
        for (const std::string_view name : Split(path->value, '/')) {
            const auto child = std::ranges::find(target->children, name, &Template::name);
            if (child == target->children.end()) path->place.Fail(fmt::format("there is no node {}", path->value));
            target = &*child;
        }
    }
    ApplyAttributes(std::move(attributes), *target);
    for (const XmlElement& child : element.children)
        if (auto expanded = Expand(child, scope)) target->children.push_back(std::move(*expanded));
}

std::vector<XmlAttribute> TemplateLoader::Resolve(const XmlElement& element, Scope& scope) {
    std::vector<XmlAttribute> attributes = element.attributes;
    // Parameters go in before the style sheet is applied, so a parameter may supply a class or the
    // name of a shared value.
    for (XmlAttribute& attribute : attributes) attribute.value = scope.Substitute(attribute);
    return _styles->Apply(std::move(attributes));
}

/// Replaces each "{name}" and "{name|default}".
std::string TemplateLoader::Scope::Substitute(const XmlAttribute& attribute) {
    std::string result;
    std::string_view rest = attribute.value;
    for (size_t open = rest.find('{'); open != std::string_view::npos; open = rest.find('{')) {
        const size_t close = rest.find('}', open);
        if (close == std::string_view::npos) attribute.place.Fail("a parameter lacks its closing brace");
        const std::string_view parameter = rest.substr(open + 1, close - open - 1);
        const size_t bar = parameter.find('|');
        // In "{size|24}px" the parameter is "size|24" and the name "size": the result is "24px"
        // when no size is offered and "30px" when it is 30. Without a bar, the name is the whole
        // parameter.
        const std::string_view name = parameter.substr(0, bar);

        result += rest.substr(0, open);
        if (const auto given = std::ranges::find(offered, name, &XmlAttribute::name); given != offered.end()) {
            // An empty value counts as given and keeps the default out. Inserted text is not
            // searched again, so braces within it stay as they are.
            result += given->value;
            taken.emplace_back(name);
        } else if (bar != std::string_view::npos) {
            result += parameter.substr(bar + 1);
        } else {
            attribute.place.Fail(fmt::format("the parameter {} was not given", name));
        }
        rest.remove_prefix(close + 1);
    }
    return result += rest;
}

}  // namespace kelvarin
