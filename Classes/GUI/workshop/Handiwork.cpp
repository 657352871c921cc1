/*
 * Turns the order kept in Player, which is a model, a texture and a colour id, into a doll or a
 * tint, and offers the workshop screens shared collision tests, looped noise and a jump. The
 * functions keep no state of their own.
 */
#include "GUI/workshop/Handiwork.h"

#include "Entity/ItemList.h"
#include "GUI/hall/DollRender.h"
#include "services/Player.h"
#include "services/SoundManage.h"

#include <fmt/format.h>

using namespace engine;

const Model* Handiwork::chosenModel() {
    return ItemList::getInstance()->getModelById(Player::getInstance()->dollModelId);
}

DollRender* Handiwork::makeBareDoll() {
    const Player& order = *Player::getInstance();
    auto* doll = make<DollRender>();
    doll->modelId = order.dollModelId;
    doll->textureId = order.dollTextureId;
    doll->colorId = order.dollColorId;
    return doll;
}

void Handiwork::dye(Node* node) {
    const Model* model = chosenModel();
    const int colorId = Player::getInstance()->dollColorId;
    // Colour ids count from 1, so id 1 takes the first entry. With three colours, ids 0 and 4
    // leave the node as it is.
    if (model && colorId >= 1 && colorId <= std::ssize(model->Colors))
        node->setColor(model->Colors[static_cast<size_t>(colorId) - 1]);
}

std::vector<Node*> Handiwork::numbered(const Node* parent, std::string_view prefix, int count) {
    std::vector<Node*> nodes;
    while (std::ssize(nodes) < count) {
        // The number sought is always one more than the nodes found: children 1, 2 and 4 give only
        // the first two.
        Node* node = parent->childByName(fmt::format("{}{}", prefix, nodes.size() + 1));
        if (!node)
            break;
        nodes.push_back(node);
    }
    return nodes;
}

bool Handiwork::checkCollision(const Node* point, const Node* box) {
    // World coordinates let nodes with different parents be compared.
    return box->worldBounds().contains(point->worldPosition());
}

bool Handiwork::checkRectCollision(const Node* one, const Node* other) {
    return one->worldBounds().intersects(other->worldBounds());
}

void Handiwork::startNoise(RES_SOUND_ID id) {
    SoundManage::getInstance()->playSound(id, /*remember=*/true, /*loop=*/true);
}

void Handiwork::stopNoise() {
    SoundManage::getInstance()->stopSound();
}

void Handiwork::hop(Node* doll) {
    // Neither jump covers any distance, so the doll lands where it stood.
    doll->runAction(sequence(jumpBy(0.4f, {}, 36), jumpBy(0.3f, {}, 16)));
}
