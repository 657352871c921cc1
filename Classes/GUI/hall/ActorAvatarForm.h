#pragma once

#include "GUI/Form.h"
#include "GUI/hall/AvatarRender.h"

#include <array>
#include <vector>

/// The dressing room. A tab for each kind of thing to wear opens a board of six: a free one is put on at once, a locked
/// one is offered for coins. The dice picks an outfit and the camera takes her picture. She saves what she wears.
class ActorAvatarForm : public Form {
public:
    static constexpr int kSlotCount = 6;

    ActorAvatarForm();
    ~ActorAvatarForm() override;
    bool init() override;
    /// Redraws the locks.
    void refresh() override;

    bool isItemBoardOpen() const { return _itemBoardOpen; }
    /// Closes the board, and has the hand suggest a tab.
    void hideItemBoard();

private:
    struct Slot {
        engine::Widget* cell = nullptr;
        engine::Image* icon = nullptr; ///< Its tag is the AvatarID that it shows.
    };

    void createUI();
    void createButtons();
    void createStage();
    void createTabs();
    void createItemBoard();

    void onTouchToolsCallback(engine::Widget* tab, engine::TouchPhase phase);
    void onTouchItemsCallback(engine::Widget* slot, engine::TouchPhase phase);
    void onTouchRandomCallback(engine::Widget* button, engine::TouchPhase phase);
    void onTouchCaptureCallback(engine::Widget* button, engine::TouchPhase phase);
    static void onTouchGoHomeCallback() { showWinForm(WINDOW_ID_HALL); }

    void fillSlots();
    void updateToolSelected();
    void openItemBoard();
    void closeItemBoard();
    void putItemBoardAway();
    void slideStageTo(float x);

    void wearRandomOutfit();
    /// The parts of a kind that cost nothing.
    static std::vector<int> getUnlockItemsByClass(int kind);
    static void playChangeClothSoundEffect();

    void setButtonVisible(bool visible);
    void finishPosing();
    void randomClickGuide();

    engine::Widget* _stage = nullptr;
    engine::Widget* _toolsBoard = nullptr;
    engine::Widget* _itemBoard = nullptr;
    std::array<engine::Widget*, AVATAR_KIND_COUNT> _tabs{};
    std::array<Slot, kSlotCount> _slots;
    AvatarRender* _avatar = nullptr;
    int _selectedKind = AVATAR_KIND_SUIT;
    /// Stays set while the board is put away for a photo.
    bool _itemBoardOpen = false;
};
