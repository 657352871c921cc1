/*
 * Turns a layout's JSON into a tree of nodes. loadLayout() makes the root panel, then walks the
 * entries twice: preparePictures() first asks for the pictures, and addChildren() then builds the
 * nodes. For an entry, makeNode() creates the node by its type and applies the settings that the
 * types share, after which its own children are added and it is hung below its parent. Both walks
 * take their entries from childrenOf() and so end at the same depth.
 */
#include "ui/Layout.h"

#include "anim/ParticleSystem.h"
#include "anim/Skeleton.h"
#include "gfx/View.h"
#include "ui/Digits.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace engine {
namespace {

constexpr Color kInk{0x5B, 0x3A, 0x4A};
/// No real layout nests nearly so deep.
constexpr int kDeepest = 64;

// Bounds the recursion of both walks: entries nested deeper than the limit are dropped, and a file
// cannot exhaust the stack.
std::vector<Json> childrenOf(const Json& json, int depth) {
    return depth < kDeepest ? json["children"].items() : std::vector<Json>();
}

// No value means that the entry names no size, which leaves the node with the one its type gave
// it.
std::optional<Size> readSize(const Json& json) {
    if (!json["size"])
        return std::nullopt;
    return json["size"].text() == "window" ? windowSize() : json["size"].size();
}

Panel* setUpPanel(Panel* panel, const Json& json) {
    panel->setBackground(json["background"].color(kTransparent));
    // Left alone when the entry is silent, because a list already clips its children from its
    // constructor on.
    if (json["clip"])
        panel->setClipsChildren(json["clip"].flag());
    return panel;
}

Image* setUpImage(Image* image, const Json& json) {
    // Has to precede setPicture(), which reads this size when the picture turns out to be missing.
    if (json["pictureSize"])
        image->setSizeOfMissing(json["pictureSize"].size());
    image->setPicture(json["picture"].text());
    const Json slice = json["slice"];
    image->setSlice({slice.at(0).number(), slice.at(1).number(), slice.at(2).number(), slice.at(3).number()});
    if (json["crop"])
        image->setCrop(json["crop"].pair());
    return image;
}

Node* makeBar(const Json& json) {
    auto* bar = make<LoadingBar>();
    bar->setPercent(json["percent"].number(100));
    return setUpImage(bar, json);
}

Node* makeText(const Json& json) {
    const Json outline = json["outline"];
    // The box goes in with the style, so the text is wrapped at once. makeNode() then finds the
    // node already at that size and does not typeset it a second time.
    return make<Text>(json["text"].text(),
                      TextStyle{json["font"].text(), json["fontSize"].number(32), json["textColor"].color(kInk),
                                outline.at(0).color(), outline.at(1).number(), readSize(json).value_or(Size())});
}

Node* makeDigits(const Json& json) {
    auto* digits = make<Digits>(json["picture"].text(), json["characters"].text(), json["spacing"].number());
    digits->setText(json["text"].text());
    return digits;
}

Node* makeSkeleton(const Json& json) {
    auto* skeleton = make<Skeleton>(json["skeleton"].text());
    if (json["play"])
        skeleton->play(json["play"].text(), Loop::Yes);
    return skeleton;
}

Node* makeOfType(const Json& json) {
    const std::string type = json["type"].text();
    if (type == "image")
        return setUpImage(make<Image>(), json);
    if (type == "button")
        return setUpImage(make<Button>(), json);
    if (type == "bar")
        return makeBar(json);
    if (type == "text")
        return makeText(json);
    if (type == "digits")
        return makeDigits(json);
    if (type == "list")
        return setUpPanel(make<ListView>(json["gap"].number()), json);
    if (type == "particles")
        return make<ParticleSystem>(json["particles"].text());
    if (type == "skeleton")
        return makeSkeleton(json);
    // An unknown or absent type ends here too and becomes a plain panel, so its children are still
    // built.
    return setUpPanel(make<Panel>(), json);
}

Node* makeNode(const Json& json) {
    Node* node = makeOfType(json);
    const Pose pose = Pose::read(json);
    node->setName(json["name"].text());
    node->setTag(json["tag"].integer());
    node->setPosition(pose.position);
    node->setRotation(pose.rotation);
    node->setScale(pose.scale.x, pose.scale.y);
    node->setOpacity(pose.opacity);
    node->setVisible(pose.visible);
    node->setColor(json["color"].color());
    // Falls back on the anchor that the type has set, such as the centre for an image.
    node->setAnchor(json["anchor"].pair(node->anchor()));
    node->setZOrder(json["z"].integer());
    // An image gets the call even when the size already matches, since setSize() also stops it
    // from following its picture; a later picture is then stretched to this size. Other nodes are
    // spared a needless call.
    if (const auto size = readSize(json); size && (*size != node->size() || dynamic_cast<Image*>(node)))
        node->setSize(*size);
    if (auto* widget = dynamic_cast<Widget*>(node)) {
        // Without an entry the type's own choice stands: a button or a list keeps its touch on.
        widget->setTouchEnabled(json["touch"].flag(widget->isTouchEnabled()));
        widget->setModal(json["modal"].flag(false));
    }
    return node;
}

/// Has all the pictures of a layout decoded side by side.
void preparePictures(const Json& json, int depth) {
    for (const Json& entry : childrenOf(json, depth)) {
        pictures().prepare(entry["picture"].text());
        if (entry["atlas"])
            pictures().prepareFrames(entry["atlas"].text());
        preparePictures(entry, depth + 1);
    }
}

void addChildren(Node& parent, const Json& json, int depth) {
    for (const Json& entry : childrenOf(json, depth)) {
        Node* child = makeNode(entry);
        // The child is complete, with its size, scale and own children, before it joins its
        // parent, because addItem() measures a row at once to place it.
        addChildren(*child, entry, depth + 1);
        auto* list = dynamic_cast<ListView*>(&parent);
        // A list stacks widgets alone. Another kind of node is hung on the list itself, outside
        // the content that scrolls.
        if (auto* row = dynamic_cast<Widget*>(child); list && row)
            list->addItem(row);
        else
            parent.addChild(child);
    }
}

} // namespace

Panel* loadLayout(const std::string& file) {
    auto* root = make<Panel>(windowSize());
    root->setName(file);
    const Json json = Json::load(file);
    if (!json)
        root->markAsStandIn();
    // Comes before the nodes are built, as their constructors and setters already ask for their
    // pictures.
    preparePictures(json, 0);
    addChildren(*root, json, 0);
    return root;
}

} // namespace engine
