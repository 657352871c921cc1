#pragma once

#include "anim/Timeline.h"
#include "scene/Sprite.h"
#include "ui/Image.h"

#include <array>

struct Avatar;

/// The kinds of thing that the shopkeeper wears: the ClassID of an Avatar record.
enum AVATAR_KIND : int {
    AVATAR_KIND_SUIT,
    AVATAR_KIND_COAT,
    AVATAR_KIND_PANTS,
    AVATAR_KIND_HAT,
    AVATAR_KIND_ITEM,
    AVATAR_KIND_COUNT,
};

/// An outfit: an AvatarID for each kind, where 0 is none.
using AvatarData = std::array<int, AVATAR_KIND_COUNT>;

/// The shopkeeper, standing on her origin in the outfit that was saved last. She wears either a suit, or a coat with
/// pants, or her everyday dress; a saved id that names no part of its kind counts as none.
class AvatarRender : public engine::Sprite {
public:
    bool init() override;
    void onEnter() override { playActorStandAnimation(); }

    /// Puts a part on, takes off what can't be worn with it, and saves the outfit.
    void setAvatarItem(int kind, int avatarId);
    void setOutfit(const AvatarData& outfit);
    /// Shows what is saved.
    void refreshAvatar();

    /// Starts her idle loop, in place of the one that is running.
    void playActorStandAnimation();
    void playActorSpeakAnimation();

private:
    void createUI();
    void readAvatar();
    void saveAvatar() const;
    const Avatar* worn(AVATAR_KIND kind) const;
    void showLayer(AVATAR_KIND kind, bool visible);
    void perform(const char* clip, engine::Loop loop, engine::Action* afterwards);

    AvatarData _outfit{};
    engine::Image* _everydayDress = nullptr;
    std::array<engine::Image*, AVATAR_KIND_COUNT> _layers{};
    engine::RefPtr<engine::Timeline> _timeline;
};
