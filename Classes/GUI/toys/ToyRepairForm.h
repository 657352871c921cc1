#pragma once

#include "GUI/Form.h"

#include <vector>

class ItemWidget;
struct Toy;

/// Repairs one toy of the cabinet. The toy flies from its shelf to the middle of the window, a tray brings the tool,
/// and the player sews, cleans or puts chips back. Then the toy flies home and the callback runs, once; the owner
/// removes the pop-up. A repair that its data makes impossible counts as done.
class ToyRepairForm : public Form {
public:
    using ResultCallback = std::function<void(bool repaired)>;

    ToyRepairForm(engine::Vec2 origin, int toyId, float shelfScale = 1);
    /// `origin` is the world point of the toy on its shelf, where its copy is drawn at `shelfScale`.
    static ToyRepairForm* create(engine::Vec2 origin, int toyId, float shelfScale = 1) {
        return engine::make<ToyRepairForm>(origin, toyId, shelfScale);
    }
    bool init() override;

    int getToyID() const { return toyID; }
    void setToyID(int id) { toyID = id; }
    engine::Vec2 getOrginPos() const { return orginPos; }
    void setOrginPos(engine::Vec2 origin) { orginPos = origin; }
    ResultCallback getCallBack() const { return callBack; }
    void setCallBack(ResultCallback callback) { callBack = std::move(callback); }

    /// Whether the position of `a` lies on `b`.
    static bool checkCollision(const engine::Node* a, const engine::Node* b);
    void showGameResult();

private:
    void createUI();
    void flyToyIn();
    /// These four answer whether the repair can be played.
    bool prepareRepaireWidget();
    bool prepareSewing();
    bool prepareCleaning();
    bool prepareChips();
    void prepareToolsItem();
    /// Null when the tray has no such tool.
    engine::Image* offerTool(const char* name, void (ToyRepairForm::*onTouch)(engine::TouchPhase));
    void onToolTaken();
    void sendToolHome(engine::Widget* tool);

    void onTouchNeedleCallback(engine::TouchPhase phase);
    void showNeedleInUse(bool inUse);
    void makeStitch();
    void onStitchEnded();
    engine::Node* damagePicture(int number);

    void onTouchRagCallback(engine::TouchPhase phase);
    void rub();
    /// Lets the rubbing sound start anew.
    void stopDirtySound() { rubSoundPlaying = false; }
    void onRagReleased();
    bool checkRagCleanFinish() const;

    ItemWidget* takeChipOut(int index, int slot);
    void onChipPlaced(ItemWidget* chip);
    bool checkChipsRepairFinish() const;

    void showSewingStepGuide();
    void showCleaningStepGuide();
    void showChipsStepGuide();
    void showSlideGuideSoon(engine::Vec2 from, engine::Vec2 to);
    static engine::Vec2 worldHomeOf(const engine::Node* tool);

    /// The toy is glad, and the tools take no more touches.
    void markRepaired();
    void finishRepaireLayer();
    void finishModuleWork();
    void canelOperation() { finishModuleWork(); }

    int toyID;
    engine::Vec2 orginPos;
    float shelfScale;
    ResultCallback callBack;
    const Toy* toy = nullptr;
    bool repaired = false;
    /// The guide of this toy's kind of repair.
    void (ToyRepairForm::*_showStepGuide)() = nullptr;

    engine::Node* _backdrop = nullptr;
    engine::Node* gamePanel = nullptr;
    engine::Widget* toolsPanel = nullptr;
    engine::RefPtr<engine::Node> toyNode;
    engine::Node* toyPanel = nullptr;
    engine::Node* tray = nullptr;
    /// Where the tray stands while it is in use.
    engine::Node* trayDot1 = nullptr;

    engine::Image* needle = nullptr;
    engine::Skeleton* stitchAnimation = nullptr;
    int stitchCount = 0;

    engine::Image* rag = nullptr;
    /// The point of the rag that rubs.
    engine::Node* ragDot = nullptr;
    engine::RefPtr<engine::DrawNode> brush;
    engine::RenderTarget* dirtTarget = nullptr;
    bool rubSoundPlaying = false;

    std::vector<engine::Node*> chipHoles;
    std::vector<engine::Image*> chipImages;
    std::vector<ItemWidget*> chipItems;
};
