/*
 * Follows "extends" from file to file and merges from the farthest base inwards, so the nearer
 * source wins.
 */
#include "data/Inherit.h"

namespace bake {
namespace {

Json extend(Json source, std::set<fs::path>& visited) {
    const Json extends = source.take("extends");
    if (extends.isNull())
        return source;
    // Relative to the file that holds the "extends"; normalized so that two spellings of one path
    // are recognized as a loop.
    const fs::path path = (fs::path(source.place.file).parent_path() / extends.text).lexically_normal();
    if (!fs::is_regular_file(path))
        throw SourceError(extends.place, fmt::format("there is no source \"{}\" to extend", extends.text));
    if (!visited.insert(path).second)
        throw SourceError(extends.place, fmt::format("\"{}\" extends itself", extends.text));
    Json base = extend(Json::read(path), visited);
    base.take("output");
    base.take("atlas");
    return merge(base, source);
}

} // namespace

Json merge(Json base, const Json& changes) {
    if (!changes.isObject())
        return changes;
    // Starting from an empty object rather than copying `changes` also drops the nulls nested in
    // it: {"a": {"b": null}} over nothing gives {"a": {}}.
    if (!base.isObject())
        base = Json::object();
    base.place = changes.place;
    for (const Json& change : changes.items)
        if (change.isNull())
            base.take(change.key);
        else
            base.set(change.key, merge(base[change.key], change));
    return base;
}

Json inherit(Json source) {
    std::set<fs::path> visited;
    return extend(std::move(source), visited);
}

} // namespace bake
