/*
 * Shows one Cell in a loaded layout and passes taps on to its owner. init() builds the panel once,
 * and refresh() writes the whole cell into it, so it can be called again but not before init().
 * Parts are placed by shares of the cell's size, which lets one layout serve cells of any size.
 */
#include "GUI/ListItemNode.h"

#include "GUI/WidgetHelpers.h"

using namespace engine;

namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kLockPlace{0.8f, 0.2f};
constexpr float kLockWidth = 1.0f / 3;
/// A touch that moves further was meant to scroll the list.
constexpr float kTapSlack = 3;

} // namespace

bool ListItemNode::init() {
    createUI();
    return true;
}

void ListItemNode::createUI() {
    _panel = loadLayout("ui/Node_ItemLock.csb")->find<Widget>("Panel_Parent");
    addChild(_panel);
    _panel->setTouchEnabled(true);
    _panel->setClickHandler([this](Widget*) { onClicked(); });
    refresh();
}

void ListItemNode::refresh() {
    setSize(_cell.size);
    _panel->setSize(_cell.size);
    _panel->setPosition(_cell.size.center());
    _panel->find<Image>("Img_Icon")->setPicture(_cell.picture);
    _panel->find<Image>("Img_IconSd")->setPicture(_cell.picture);
    _panel->find<Text>("Text_Count")->setText(std::to_string(_cell.count));

    place("Img_Bg", kMiddle, _cell.showsBackground, 1);
    place("Img_Icon", kMiddle, true, 1);
    place("Img_IconSd", {0.51f, 0.49f}, _cell.showsShadow, 1);
    // Both locks share one place, since a cell has one lock mode and at most one of them shows.
    place("Img_Lock_Coin", kLockPlace, _cell.lock == UNLOCK_BY_COIN, kLockWidth);
    place("Img_Lock_Vedio", kLockPlace, _cell.lock == UNLOCK_BY_VIDEO, kLockWidth);
    place("Img_New", {0.25f, 0.78f}, _cell.isNew);
    place("Img_Select", kMiddle, _cell.isSelected);
    place("Img_Count", {0.2f, 0.2f}, _cell.count > 0);
}

void ListItemNode::place(std::string_view name, Vec2 at, bool visible, float width) {
    Node* part = _panel->find(name);
    part->setPosition(_cell.size.at(at));
    part->setVisible(visible);
    // In a cell 240 wide, a share of 1/3 scales a lock 40 wide by 2. A part without width keeps
    // its scale, which avoids a division by zero.
    if (width > 0 && part->width() > 0)
        part->setScale(_cell.size.width * width / part->width());
}

void ListItemNode::onClicked() {
    if (!_onTap || distance(_panel->touchStart(), _panel->touchPosition()) > kTapSlack)
        return;
    WidgetHelpers::delayEnableWidget(_panel);
    _onTap();
}
