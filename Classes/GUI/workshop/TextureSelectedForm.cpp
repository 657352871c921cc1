/*
 * Builds a screen where a fabric and a colour are tried on a doll. The colour list opens with a
 * glide, and until that ends its rows take no touches; the last step of the glide unlocks them,
 * sets the arrows and shows the guide. A click on a fabric changes only the frame and the doll,
 * while a click on a colour writes both ids to the player and offers the next step.
 */
#include "GUI/workshop/TextureSelectedForm.h"

#include "GUI/UIGuideForm.h"
#include "GUI/hall/DollRender.h"
#include "services/Player.h"

using namespace engine;

namespace {

constexpr const char* kGlideTimer = "glide";
constexpr float kGlidePercentPerFrame = 1.5f;
constexpr Vec2 kDollPlace{0.2f, 0.5f};
constexpr float kNextFromRight = 350;

} // namespace

bool TextureSelectedForm::init() {
    createUI();
    return true;
}

void TextureSelectedForm::createUI() {
    loadRoot("ui/UI_TextureSelected.csb");
    fillWindow(find("Img_Bg"));
    find("Panel_Tool")->setX(width());

    _colors = find("Img_ItemBg")->find<ListView>("ListView_1");
    _fabrics = find("Img_ToolBg")->find<ListView>("ListView_1");
    for (ListView* list : {_colors, _fabrics})
        list->setScrollHandler([this](ScrollEvent event) { onTouchScrollCallback(event); });
    _upArrow = find("Img_To1");
    _downArrow = find("Img_To2");
    _upArrow->setVisible(false);
    _downArrow->setVisible(false);

    _doll = make<DollRender>();
    _doll->modelId = Player::getInstance()->dollModelId;
    placeDoll(_doll, find("Panel_Doll"), kDollPlace);

    // The lists are filled before they are drawn, and the frame comes last because it is put on a
    // row of _fabrics.
    initData();
    refresh();
    onCutType();
    timers().everyFrame(kGlideTimer, [this] { scrollList(); });
}

void TextureSelectedForm::initData() {
    fillList(_fabrics, DECORATION_TYPE_TEXTURE, [this](int place) { onClickedTexture(place); });
    fillList(_colors, DECORATION_TYPE_COLOR, [this](int place) { onClickedItem(place); });
    // Comes after fillList(), because setItemEnabled() reaches only the rows that exist when it is
    // called.
    setItemEnabled(false);
}

void TextureSelectedForm::refresh() {
    drawList(_colors, DECORATION_TYPE_COLOR);
    drawList(_fabrics, DECORATION_TYPE_TEXTURE);
}

void TextureSelectedForm::onClickedTexture(int place) {
    cancelGuide();
    // When the pick is refused, the frame and the doll stay as they were.
    if (!pickAsDrawn(decorationAt(DECORATION_TYPE_TEXTURE, place)))
        return;
    _framedFabric = place;
    onCutType();
    _doll->textureId = place;
    showChange(_doll);
}

void TextureSelectedForm::onClickedItem(int place) {
    cancelGuide();
    if (!pick(decorationAt(DECORATION_TYPE_COLOR, place)))
        return;
    Player* order = Player::getInstance();
    // The fabric is taken from the frame, so the order gets fabric 1 if no other has been picked.
    order->dollTextureId = _doll->textureId = _framedFabric;
    order->dollColorId = _doll->colorId = place;
    showChange(_doll);
    offerNext(0, kNextFromRight);
}

void TextureSelectedForm::onScheduleGuide(UIGuideForm& hand) {
    if (const std::vector<Widget*> rows = _colors->items(); !rows.empty())
        hand.showClick(worldCenter(rows.front()));
}

void TextureSelectedForm::scrollList() {
    // Falls from 100 by 1.5 a frame: 66 frames leave 1, and the 67th is held at 0 and ends the
    // glide.
    _glidePercent = std::max(_glidePercent - kGlidePercentPerFrame, 0.0f);
    _colors->jumpToPercent(_glidePercent);
    if (_glidePercent > 0)
        return;

    timers().cancel(kGlideTimer);
    setItemEnabled(true);
    // Called by hand to set the arrows for a list at its start: up hidden, down shown.
    onTouchScrollCallback(ScrollEvent::BouncedAtTop);
    showGuide();
}

void TextureSelectedForm::setItemEnabled(bool enabled) {
    _colors->setTouchEnabled(enabled);
    for (Widget* row : _colors->items())
        row->setTouchEnabled(enabled);
}

void TextureSelectedForm::onTouchScrollCallback(ScrollEvent event) {
    // An event that is neither of the two bounces shows both arrows.
    _upArrow->setVisible(event != ScrollEvent::BouncedAtTop);
    _downArrow->setVisible(event != ScrollEvent::BouncedAtBottom);
}
