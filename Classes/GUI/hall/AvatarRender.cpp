/*
 * Draws the shopkeeper with one image for each kind of part, and keeps her outfit in the save. A
 * change goes through setOutfit, which must save before it redraws, because refreshAvatar reads
 * the outfit back from the save. Every id is judged by worn, so that a bad one is treated as none.
 * Her movement is separate: one timeline keeps running on the sprite, while a routine beside it
 * switches the clips.
 */
#include "GUI/hall/AvatarRender.h"

#include "Engine.h"
#include "Entity/ItemList.h"
#include "services/SaveManage.h"

using namespace engine;

namespace {

// Indexed by AVATAR_KIND, so the order must follow that enum. The fourth entry,
// SAVE_ID_INT_AVATAR_CATID, holds the hat.
constexpr std::array<SAVE_ID, AVATAR_KIND_COUNT> kSaveIds{SAVE_ID_INT_AVATAR_SUITID, SAVE_ID_INT_AVATAR_COATID,
                                                          SAVE_ID_INT_AVATAR_PANTSID, SAVE_ID_INT_AVATAR_CATID,
                                                          SAVE_ID_INT_AVATAR_ITEMID};

constexpr const char* kFaceLayout = "ui/Node_AvatarAnimation.csb";
constexpr const char* kDefaultHat = "imgs/avatar/ani_Default_Hat.png";
constexpr const char* kStandClip = "ani_Stand";
constexpr const char* kSpeakClip = "ani_Speak";
constexpr int kFaceZ = 1;

// The two tags must differ, so that stopping a routine leaves the timeline running.
constexpr int kTimelineTag = 1;
constexpr int kRoutineTag = 2;
constexpr float kRestSeconds = 5;
constexpr float kClipSeconds = 1;

// Gives 0, which stands for none, when the kind has no parts.
int firstPartOf(AVATAR_KIND kind) {
    const auto parts = ItemList::getInstance()->getAvatarClass(kind);
    return parts.empty() ? 0 : parts.front()->AvatarID;
}

} // namespace

bool AvatarRender::init() {
    createUI();
    return true;
}

void AvatarRender::createUI() {
    Node* figure = loadLayout("ui/Node_Avatar.csb");
    addChild(figure);
    addChild(loadLayout(kFaceLayout), kFaceZ);
    _timeline = make<Timeline>(kFaceLayout);

    _everydayDress = figure->find<Image>("Img_Avatar_0");
    // Image 0 is the everyday dress, which moves the kinds up by one: the hat, kind 3, is
    // Img_Avatar_4.
    for (int kind = 0; kind < AVATAR_KIND_COUNT; ++kind)
        _layers[kind] = figure->find<Image>(fmt::format("Img_Avatar_{}", kind + 1));
    refreshAvatar();
}

void AvatarRender::readAvatar() {
    for (int kind = 0; kind < AVATAR_KIND_COUNT; ++kind)
        _outfit[kind] = SaveManage::getIntSave(kSaveIds[kind]);
}

void AvatarRender::saveAvatar() const {
    for (int kind = 0; kind < AVATAR_KIND_COUNT; ++kind)
        SaveManage::setIntSave(kSaveIds[kind], _outfit[kind]);
}

// An id must be above 0, be known to the list and belong to this kind. A coat's id saved in the
// hat's place therefore gives null, and she wears the default hat.
const Avatar* AvatarRender::worn(AVATAR_KIND kind) const {
    const Avatar* part = _outfit[kind] > 0 ? ItemList::getInstance()->getAvatarByID(_outfit[kind]) : nullptr;
    return part && part->ClassID == kind ? part : nullptr;
}

// Works on a copy, which setOutfit then saves and shows. If she wears a suit and gets a coat, the
// suit becomes 0 and the first pants in the list are added; if she already wears pants, they stay.
// A kind out of range changes nothing.
void AvatarRender::setAvatarItem(int kind, int avatarId) {
    if (kind < 0 || kind >= AVATAR_KIND_COUNT)
        return;
    AvatarData outfit = _outfit;
    outfit[kind] = avatarId;
    if (kind == AVATAR_KIND_SUIT) {
        outfit[AVATAR_KIND_COAT] = 0;
        outfit[AVATAR_KIND_PANTS] = 0;
    } else if (kind == AVATAR_KIND_COAT || kind == AVATAR_KIND_PANTS) {
        outfit[AVATAR_KIND_SUIT] = 0;
        const AVATAR_KIND otherHalf = kind == AVATAR_KIND_COAT ? AVATAR_KIND_PANTS : AVATAR_KIND_COAT;
        if (!worn(otherHalf))
            outfit[otherHalf] = firstPartOf(otherHalf);
    }
    setOutfit(outfit);
}

void AvatarRender::setOutfit(const AvatarData& outfit) {
    _outfit = outfit;
    saveAvatar();
    refreshAvatar();
}

void AvatarRender::refreshAvatar() {
    readAvatar();
    const bool suit = worn(AVATAR_KIND_SUIT) != nullptr;
    // A suit wins if the save holds a suit and a coat as well.
    const bool twoPiece = !suit && (worn(AVATAR_KIND_COAT) || worn(AVATAR_KIND_PANTS));
    _everydayDress->setVisible(!suit && !twoPiece);
    showLayer(AVATAR_KIND_SUIT, suit);
    showLayer(AVATAR_KIND_COAT, twoPiece);
    showLayer(AVATAR_KIND_PANTS, twoPiece);
    showLayer(AVATAR_KIND_ITEM, worn(AVATAR_KIND_ITEM) != nullptr);

    const Avatar* hat = worn(AVATAR_KIND_HAT);
    _layers[AVATAR_KIND_HAT]->setPicture(hat ? hat->AniIcon : kDefaultHat);
    saveAvatar();
}

// Sets a picture just for a worn part; a layer shown without one keeps the picture that it has.
void AvatarRender::showLayer(AVATAR_KIND kind, bool visible) {
    _layers[kind]->setVisible(visible);
    if (const Avatar* part = worn(kind); part && visible)
        _layers[kind]->setPicture(part->AniIcon);
}

// Stands at once, then repeats a round of six seconds: stand clips start at 0, 5, 11 and 17
// seconds, speak clips at 6, 12 and 18.
void AvatarRender::playActorStandAnimation() {
    auto playOnce = [this](const char* clip) { return call([this, clip] { _timeline->play(clip, Loop::No); }); };
    perform(kStandClip, Loop::No,
            forever(sequence(delay(kRestSeconds), playOnce(kStandClip), delay(kClipSeconds), playOnce(kSpeakClip))));
}

// Repeats the speak clip for one second and then goes back to the idle loop, so callers needn't
// restart it.
void AvatarRender::playActorSpeakAnimation() {
    perform(kSpeakClip, Loop::Yes, sequence(delay(kClipSeconds), call([this] { playActorStandAnimation(); })));
}

// The timeline runs on the whole figure, so that her hat and her arm move with her face.
void AvatarRender::perform(const char* clip, Loop loop, Action* afterwards) {
    if (!hasAction(kTimelineTag))
        runAction(ActionPtr(_timeline.get()), kTimelineTag);
    _timeline->play(clip, loop);
    // The old routine has to go before the new one starts, or the idle loop would go on changing
    // clips in the middle of a speech.
    stopAction(kRoutineTag);
    runAction(afterwards, kRoutineTag);
}
