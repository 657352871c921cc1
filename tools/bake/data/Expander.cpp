/*
 * Expands a layout's shorthand in two passes over the tree. The first replaces each "use" with its
 * template, innermost nodes first. The second multiplies nodes and fills in the numbers, with
 * multiply and finish calling each other down the levels. Templates must come first, because a
 * "repeat" or "each" may be inherited from one. Faults are reported, and the node is then left as
 * it is or omitted.
 */
#include "data/Expander.h"

#include <algorithm>

namespace bake {
namespace {

using namespace shape;

Json overlay(Json base, const Json& changes);

/// Each new child adjusts the next inherited one of its name, or else is appended.
Json joinChildren(Json inherited, const Json& children) {
    // Covers only the inherited children, not those appended below, so new children never adjust
    // each other. With two inherited children named a and three new ones, the first two adjust one
    // each and the third is appended.
    std::vector<bool> isAdjusted(inherited.items.size());
    for (const Json& child : children.items) {
        const auto isNamesake = [&](std::size_t index) {
            return !isAdjusted[index] && child.has("name") && inherited.items[index]["name"].text == child["name"].text;
        };
        std::size_t index = 0;
        while (index < isAdjusted.size() && !isNamesake(index))
            ++index;
        if (index == isAdjusted.size()) {
            inherited.items.push_back(child);
        } else {
            inherited.items[index] = overlay(inherited.items[index], child);
            isAdjusted[index] = true;
        }
    }
    return inherited;
}

// Unlike merge, this replaces nested objects whole and joins only lists of children. A null in
// `changes` is stored as it is; finish removes it later, which is how a node drops an inherited
// member.
Json overlay(Json base, const Json& changes) {
    base.place = changes.place;
    for (const Json& change : changes.items) {
        const bool joins = change.key == "children" && change.isList() && base["children"].isList();
        base.set(change.key, joins ? joinChildren(base["children"], change) : change);
    }
    return base;
}

/// Where the steps of `repeat` put the copy at `index`.
Json steppedPosition(const Json& start, const Json& repeat, int index) {
    // With 3 columns, index 7 is in column 1 of row 2, so it moves by one step and two row steps.
    // Without columns, the default of index + 1 keeps every copy in row 0. An absent start or step
    // counts as 0.
    const int columns = static_cast<int>(repeat["columns"].numberOr(index + 1));
    const int column = index % columns;
    const int row = index / columns;
    const auto along = [&](std::size_t axis) {
        return start.at(axis).number + column * repeat["step"].at(axis).number +
               row * repeat["rowStep"].at(axis).number;
    };
    return Json::list({along(0), along(1)});
}

} // namespace

Json Expander::expand(const Json& children) {
    return finish(applyTemplates(Json::object({{"children", children}})), {})["children"];
}

Json Expander::applyTemplates(Json node) {
    for (const char* key : {"children", "each"})
        if (Json* nodes = node.find(key))
            for (Json& item : nodes->items)
                item = applyTemplates(std::move(item));

    // The key is taken off even when the template turns out to be unusable, so it doesn't stay in
    // the plain node.
    const Json use = node.take("use");
    if (use.isNull() || !check(use, text(), "\"use\"", _report))
        return node;
    if (!_templates[use.text].isObject()) {
        _report.error(use.place, "there is no template \"{}\"", use.text);
        return node;
    }
    // Holds only the templates being expanded right now, so using one twice side by side is fine
    // and only nesting it in itself is an error.
    if (std::ranges::count(_applying, use.text) > 0) {
        _report.error(use.place, "the template \"{}\" uses itself", use.text);
        return node;
    }
    _applying.push_back(use.text);
    Json base = applyTemplates(_templates[use.text]);
    _applying.pop_back();
    return overlay(std::move(base), node);
}

void Expander::multiply(Json node, Numbers numbers, std::vector<Json>& copies) const {
    static const Schema nodeSchema{{"repeat", object()}, {"each", listOf(either(object(), pair()))}, {"from", whole()}};
    static const Schema repeatSchema{
        {"count", count()}, {"from", whole()}, {"step", pair()}, {"columns", count()}, {"rowStep", pair()}};
    if (!node.has("repeat") && !node.has("each")) {
        copies.push_back(finish(std::move(node), numbers));
        return;
    }

    // The orders are taken off before copying; otherwise each copy would be multiplied by them
    // again without end.
    Json orders = Json::object();
    for (const auto& rule : nodeSchema)
        if (Json order = node.take(rule.first); !order.isNull())
            orders.set(rule.first, std::move(order));
    const Json& repeat = orders["repeat"];
    const Json& each = orders["each"];
    if (!checkKeys(orders, nodeSchema, "a node", _report) ||
        (!repeat.isNull() && !checkKeys(repeat, repeatSchema, "a repeat", _report)) ||
        (each.isNull() && !require(repeat, "count", _report)) ||
        (node.has("at") && !check(node["at"], pair(), "\"at\"", _report)))
        return;

    const int first = static_cast<int>(repeat["from"].numberOr(orders["from"].numberOr(1)));
    // The longer of the two wins: a count of 5 with 3 entries gives 5 copies, the last two without
    // an entry of their own.
    const int total = std::max(static_cast<int>(repeat["count"].number), static_cast<int>(each.items.size()));
    for (int index = 0; index < total; ++index) {
        Json copy = node;
        if (repeat.has("step") || repeat.has("rowStep"))
            copy.set("at", steppedPosition(node["at"], repeat, index));
        // Applied after the step, so an entry's own position replaces the stepped one.
        if (const Json& entry = each.at(index); entry.isList())
            copy.set("at", entry);
        else if (entry.isObject())
            copy = overlay(std::move(copy), entry);
        // An entry may bring a "repeat" of its own, hence the recursion. This copy's number
        // becomes the inner one and the former inner one the outer, so numbers reach just one
        // level out.
        multiply(std::move(copy), {first + index, numbers.inner}, copies);
    }
}

Json Expander::finish(Json node, Numbers numbers) const {
    std::erase_if(node.items, [](const Json& member) { return member.isNull(); });
    for (Json& member : node.items) {
        // Only this node's own texts are filled here. Its children wait for their turn in
        // multiply, as "{n}" means another number in a child that repeats.
        fillIn(member, "{n}", numbers.inner);
        fillIn(member, "{outer}", numbers.outer);
    }
    if (Json* children = node.find("children"); children && children->isList()) {
        std::vector<Json> copies;
        for (Json& child : children->items)
            multiply(std::move(child), numbers, copies);
        children->items = std::move(copies);
    }
    return node;
}

void Expander::fillIn(Json& value, std::string_view mark, std::optional<int> number) const {
    for (auto at = value.text.find(mark); at != std::string::npos; at = value.text.find(mark)) {
        if (!number) {
            _report.error(value.place, "no repeat fills in {}", mark);
            return;
        }
        // A tag must be a number, so a lone mark changes the kind as well. The text is still
        // replaced below, which ends the loop.
        if (value.key == "tag" && value.text == mark) {
            value.kind = Json::Kind::Number;
            value.number = *number;
        }
        value.text.replace(at, mark.size(), std::to_string(*number));
    }
}

} // namespace bake
