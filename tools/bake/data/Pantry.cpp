/*
 * Runs a callback over the JSON sources of a folder, vets picture names against what is stocked so
 * far, and flattens a name or a list of names into a vector.
 */
#include "data/Pantry.h"

namespace bake {

void Pantry::eachSource(const fs::path& folder, const std::function<void(Json)>& bake) const {
    for (const auto& path : filesBelow(folder, ".json"))
        report.attempt({path.string()}, [&] {
            if (Json source = Json::read(path); check(source, shape::object(), "a source", report))
                bake(std::move(source));
        });
}

void Pantry::checkPicture(const Json& name) const {
    // Frames come first: a part packed in a sprite sheet passes by its bare file name, though by
    // its full picture name it is refused below.
    if (name.text.empty() || frames.contains(name.text))
        return;
    if (!pictures.contains(name.text))
        report.error(name.place, "there is no picture \"{}\"", name.text);
    else if (Oven::isPart(name.text))
        report.error(name.place, "\"{}\" is a part, which is not shipped by itself", name.text);
}

std::vector<std::string> namesIn(const Json& value) {
    if (value.isText())
        return {value.text};
    std::vector<std::string> names;
    for (const Json& item : value.items)
        names.push_back(item.text);
    return names;
}

} // namespace bake
