/*
 * Draws a doll as a stack of layers taken from one layout and ordered by LayerOrder. Callers write
 * the public choice fields, directly or through setWorn(), and nothing changes on screen until
 * fresh() reads them all together. The fabric is the one layer that hangs in a clip node, whose
 * stencil follows the body mask, so that the pattern stays within the doll's outline. init() has
 * to run before any other method, since it looks up the layers they use.
 */
#include "GUI/hall/DollRender.h"

#include "Entity/ItemList.h"

#include <array>

using namespace engine;

namespace {

// Places in a record's pictures.
constexpr size_t kBodyPicture = 11;
constexpr size_t kMaskPicture = 12;
constexpr size_t kShadingPicture = 13;
constexpr size_t kWornPicture = 1;

enum LayerOrder { kGroundZ = -1, kBodyZ, kMaskZ, kFabricZ, kShadingZ, kHeadZ, kClothZ, kOrnamentZ };

constexpr const char* kLeftEye = "Img_Eyes";
constexpr const char* kRightEye = "Img_Eyes_0";
constexpr const char* kMouth = "Img_Mouth";
constexpr const char* kHat = "Img_Hat";
constexpr const char* kCloth = "Img_Cloth";
constexpr const char* kOrnament = "Img_Deco";

/// Null when there is no such decoration, or it has no picture to wear.
const std::string* wornPicture(int type, int index) {
    const Decoration* decoration = ItemList::getInstance()->getDecorationByTypeAndIndex(type, index);
    return decoration && decoration->Pics.size() > kWornPicture ? &decoration->Pics[kWornPicture] : nullptr;
}

} // namespace

bool DollRender::init() {
    createUI();
    return true;
}

void DollRender::createUI() {
    Node* root = loadLayout("ui/Node_Muppet.csb");
    addChild(root);
    _panel = root->find("Panel_Muppet");

    const auto layer = [this](const char* name, int zOrder) {
        auto* image = _panel->find<Image>(name);
        image->setUsesPictureSize(true);
        image->setZOrder(zOrder);
        return image;
    };
    _groundShadow = layer("Img_Sd", kGroundZ);
    _body = layer("Img_Body0", kBodyZ);
    _mask = layer("Img_Body1", kMaskZ);
    _fabric = layer("Img_Body2", kFabricZ);
    _shading = layer("Img_Body3", kShadingZ);
    // Hidden until wear() finds a picture for them.
    for (const char* name : {kLeftEye, kRightEye, kMouth, kHat})
        layer(name, kHeadZ)->setVisible(false);
    layer(kCloth, kClothZ)->setVisible(false);
    layer(kOrnament, kOrnamentZ)->setVisible(false);

    // Goes through _groundShadow, so it has to follow the layer lookups above.
    setBottomSdVisible(false);
    clipFabric();
}

// Has to run once _mask and _fabric are known. The stencil copies the mask's place and scale so
// that both pictures coincide; the dot is its picture only until showBody() gives it the mask's.
void DollRender::clipFabric() {
    _stencil = make<Sprite>("imgs/common/ui_common_dot.png");
    _stencil->setPosition(_mask->position());
    _stencil->setScale(_mask->scaleX(), _mask->scaleY());

    _fabricClip = make<ClipNode>(_stencil, 0.0f);
    _fabricClip->addChild(_fabric);
    _fabricClip->setVisible(false);
    // The fabric's own z-order now counts only inside the clip node, so the clip node takes over
    // its place between mask and shading.
    _panel->addChild(_fabricClip, kFabricZ);
}

// Without a known model it returns before touching any layer, so a doll drawn earlier keeps its
// look.
void DollRender::fresh() {
    const Model* model = modelId > 0 ? ItemList::getInstance()->getModelById(modelId) : nullptr;
    if (!model)
        return;

    showBody(*model);
    showFabric();
    wear(kLeftEye, DECORATION_TYPE_EYES, eyesId);
    wear(kRightEye, DECORATION_TYPE_EYES, eyesId);
    wear(kMouth, DECORATION_TYPE_MOUTH, mouthId);
    wear(kHat, DECORATION_TYPE_HAT, hatId);
    wear(kCloth, DECORATION_TYPE_CLOTH, clothId);
    wear(kOrnament, DECORATION_TYPE_DECO, decoId);
}

// The array has to list the fields in the order of the DECORATION_TYPE values, starting at the
// eyes. A type outside that range makes at() throw; one below the eyes does too, because the
// negative difference becomes a huge size_t.
void DollRender::setWorn(int type, int index) {
    const std::array choices{&eyesId, &mouthId, &hatId, &clothId, &decoId};
    *choices.at(static_cast<size_t>(type - DECORATION_TYPE_EYES)) = index;
}

void DollRender::showBody(const Model& model) {
    // Index 13 is the highest one read, so a record needs at least 14 pictures. With fewer, all
    // four layers keep what they had, and body, mask and shading never mix two models.
    if (model.Pics.size() > kShadingPicture) {
        _body->setPicture(model.Pics[kBodyPicture]);
        _mask->setPicture(model.Pics[kMaskPicture]);
        _stencil->setPicture(model.Pics[kMaskPicture]);
        _shading->setPicture(model.Pics[kShadingPicture]);
    }
    if (model.EyesPos.size() >= 2) {
        _panel->find(kLeftEye)->setPosition(model.EyesPos[0]);
        _panel->find(kRightEye)->setPosition(model.EyesPos[1]);
    }
    // Choices count from 1 and the list from 0: with six colours, 6 reads entry 5, while 0 and 7
    // leave the dye as it is.
    if (colorId > 0 && colorId <= std::ssize(model.Colors)) {
        _mask->setColor(model.Colors[static_cast<size_t>(colorId) - 1]);
        _mask->setVisible(true);
    }
}

void DollRender::showFabric() {
    if (const std::string* picture = wornPicture(DECORATION_TYPE_TEXTURE, textureId))
        _fabric->setPicture(*picture);
    _fabricClip->setVisible(textureId > 0);
}

// An index without a picture hides the layer, which is how a choice is taken off again at the next
// fresh().
void DollRender::wear(const char* layerName, int type, int index) {
    auto* layer = _panel->find<Image>(layerName);
    const std::string* picture = wornPicture(type, index);
    if (picture)
        layer->setPicture(*picture);
    layer->setVisible(picture != nullptr);
}
