/*
 * Bakes the layouts of a folder. Each is merged with what it extends, expanded into plain nodes,
 * completed with what the nodes imply, and joined with its clips before it goes to the oven. Nodes
 * are completed before clips are spelled out, because that pass gathers the names which clips may
 * move. Faults are collected in the report, and a layout that raised one isn't written.
 */
#include "data/Clips.h"
#include "data/Expander.h"
#include "data/Inherit.h"
#include "data/Sources.h"

namespace bake {
namespace {

using namespace shape;

/// The keys of each type of node.
std::map<std::string, Schema> makeNodeSchemas() {
    const Schema common{
        {"type", text()},       {"name", text()},
        {"tag", whole()},       {"at", pair()},
        {"pin", pair()},        {"size", either(pair(), {"\"window\"", oneOf({"window"}).fits})},
        {"anchor", pair()},     {"scale", scale()},
        {"rotation", number()}, {"z", whole()},
        {"visible", flag()},    {"opacity", opacity()},
        {"color", colour()},    {"touch", flag()},
        {"modal", flag()},      {"children", listOf(object())},
    };
    const Schema image{{"picture", text()},
                       {"crop", pair()},
                       {"slice", tuple("[left, top, right, bottom]", {amount(), amount(), amount(), amount()})}};
    std::map<std::string, Schema> schemas{
        {"panel", {{"background", colour()}, {"clip", flag()}}},
        {"image", image},
        {"button", image},
        {"text",
         {{"text", text()},
          {"fontSize", amount()},
          {"textColor", colour()},
          {"outline", tuple("[colour, width]", {colour(), amount()})}}},
        {"digits", {{"picture", text()}, {"characters", text()}, {"text", text()}, {"spacing", number()}}},
        {"bar", {{"picture", text()}, {"percent", between(0, 100)}}},
        {"list", {{"gap", number()}}},
        {"particles", {{"particles", text()}}},
        {"skeleton", {{"skeleton", text()}, {"play", text()}}},
    };
    // The shared keys are added to each type here, so a key meant for all nodes needs adding only
    // to `common`.
    for (auto& [type, schema] : schemas)
        schema.insert(common.begin(), common.end());
    return schemas;
}

// The order decides. "characters" comes before "text" because digits may have both, and the button
// names come before "picture" because buttons have one too: "Btn_Ok" with a picture is a button,
// "Logo" with one an image.
std::string impliedType(const Json& node) {
    if (node.has("characters"))
        return "digits";
    for (const char* type : {"text", "particles", "skeleton"})
        if (node.has(type))
            return type;
    const std::string& name = node["name"].text;
    if (name.starts_with("Btn_") || name.starts_with("Button_"))
        return "button";
    if (node.has("picture") || name.starts_with("Img") || name.starts_with("Image"))
        return "image";
    return "panel";
}

void completeSkeleton(Json& node, const Pantry& pantry) {
    const Json& file = node["skeleton"];
    const auto found = pantry.skeletons.find(file.text);
    if (found == pantry.skeletons.end()) {
        pantry.report.error(file.place, "there is no skeleton \"{}\"", file.text);
        return;
    }
    const Json& skeleton = found->second;
    // An unknown clip is reported, but the atlas is still filled in.
    if (const Json& clip = node["play"]; clip.isText() && !skeleton["clips"].has(clip.text))
        pantry.report.error(clip.place, "\"{}\" has no clip \"{}\"", file.text, clip.text);
    // Comes last, since adding a member may move the others and leave `file` dangling.
    node.set("atlas", skeleton["atlas"]);
}

/// With it, a node's children stay in their places when its picture is missing.
void notePictureSize(Json& node, const Pantry& pantry) {
    if (const auto found = pantry.pictures.find(node["picture"].text); found != pantry.pictures.end()) {
        // Turns pixels into points, the unit in which the size is stored.
        const auto points = [](double pixels) { return Json(pixels / kPixelsPerPoint); };
        node.set("pictureSize", Json::list({points(found->second.width), points(found->second.height)}));
    }
}

/// Checks a node and those below it, writes out what they imply, and notes their names.
void complete(Json& node, std::set<std::string>& names, const Pantry& pantry) {
    static const auto schemas = makeNodeSchemas();
    Report& report = pantry.report;
    if (!node.isObject())
        return;
    // Must come before the check, as the type selects the schema.
    if (!node.has("type"))
        node.set("type", impliedType(node));
    // A copy, because the later calls to set may move the members of the node.
    const std::string type = node["type"].text;
    if (schemas.contains(type))
        checkKeys(node, schemas.at(type), "a node of type " + type, report);
    else
        report.error(node["type"].place, "there is no type \"{}\"", type);

    // From here on keys such as "pictureSize", "font" and "atlas" are added that the schemas don't
    // list, so the check against them has to be done by now.
    pantry.checkPicture(node["picture"]);
    notePictureSize(node, pantry);
    if (type == "text")
        node.set("font", kLatinFont);
    if (type == "digits" || type == "bar")
        require(node, "picture", report);
    if (type == "digits")
        require(node, "characters", report);
    // For particles and skeletons the type is also the name of the key that holds the file, hence
    // node[type]. The lookup runs only if that key is there.
    if (type == "particles" && require(node, type, report) && !pantry.particles.contains(node[type].text))
        report.error(node[type].place, "there is no particle effect \"{}\"", node[type].text);
    if (type == "skeleton" && require(node, type, report))
        completeSkeleton(node, pantry);

    // One set serves the whole tree, so clips can reach a node at any depth, and nodes that share
    // a name count as one entry.
    if (node.has("name"))
        names.insert(node["name"].text);
    if (Json* children = node.find("children"))
        for (Json& child : children->items)
            complete(child, names, pantry);
}

void addLayout(const Json& layout, Json templates, const Pantry& pantry) {
    static const Schema schema{{"output", names()},
                               {"templates", object()},
                               {"children", listOf(object())},
                               {"clips", object()},
                               {"guests", listOf(text())}};
    Report& report = pantry.report;
    // Remembered to tell at the end whether this layout added errors; repeats count too, so a
    // fault already reported elsewhere still shows.
    const int errors = report.count();
    checkKeys(layout, schema, "a layout", report);

    // `templates` is this layout's own copy: its templates replace shared ones of the same name
    // without affecting other layouts.
    for (const Json& own : layout["templates"].items)
        templates.set(own.key, own);
    Json children = Expander(std::move(templates), report).expand(Json::list(layout["children"].items));
    Stage stage{"node", {}, [&](const Json& name) { pantry.checkPicture(name); }};
    // Guests are names that clips may move though no node here bears them.
    for (const Json& guest : layout["guests"].items)
        stage.names.insert(guest.text);
    for (Json& child : children.items)
        complete(child, stage.names, pantry);

    const Json baked = Json::object({{"children", children}, {"clips", spellOutClips(layout["clips"], stage, report)}});
    if (report.count() == errors)
        pantry.oven.addFile(layout["output"].place, namesIn(layout["output"]), baked.write());
}

} // namespace

void addLayouts(const fs::path& folder, const Pantry& pantry) {
    const fs::path templatesFile = folder / "templates.json";
    Json templates = Json::object();
    std::vector<Json> layouts;
    // Layouts are only gathered here, as the templates may turn up after them. A source without
    // "output" isn't baked itself but can still be extended by others.
    pantry.eachSource(folder, [&](Json source) {
        if (source.place.file == templatesFile)
            templates = std::move(source);
        else if (source.has("output"))
            layouts.push_back(inherit(std::move(source)));
    });
    for (const Json& layout : layouts)
        addLayout(layout, templates, pantry);
}

} // namespace bake
