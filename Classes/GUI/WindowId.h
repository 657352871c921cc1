#pragma once

/// Every class of screen, dialog and pop-up has an id of its own. The tables name screens by these numbers.
enum WINDOW_ID : int {
    WINDOW_ID_NONE = -1,
    WINDOW_ID_LOADING = 0,
    WINDOW_ID_HOME = 1,
    WINDOW_ID_ALERT_DIALOG = 2,
    WINDOW_ID_NAV_MENU = 3,
    WINDOW_ID_UI_GUIDE = 4,
    WINDOW_ID_HALL = 5,
    WINDOW_ID_MODEL_SELECTED = 6,
    WINDOW_ID_TEXTURE_SELECTED = 7,
    WINDOW_ID_TAILOR = 8,
    WINDOW_ID_SEWING = 9,
    WINDOW_ID_FILL = 10,
    WINDOW_ID_DRESS_UP = 11,
    WINDOW_ID_PICTURE = 12,
    WINDOW_ID_SCENE_SELECT = 13,
    WINDOW_ID_NIGHT_SCENE = 14,
    WINDOW_ID_CHECKOUT = 15,
    WINDOW_ID_PAY_CHECK = 16,
    WINDOW_ID_GAME_SCENE_LOADING = 30,
    WINDOW_ID_PHOTO = 32,
    WINDOW_ID_ACTOR_AVATAR = 33,
    WINDOW_ID_UNLOCK_ITEM = 34,
    WINDOW_ID_BUY_SUCCESS = 35,
    WINDOW_ID_UNLOCK_TIP = 36,
    WINDOW_ID_WELLDONE = 37,
    WINDOW_ID_PREPARE_MATCH = 38,
    WINDOW_ID_MATCH_GAME = 39,
    WINDOW_ID_SIMPLE_DIALOG = 40,
    WINDOW_ID_MEDAL_GIVING = 41,
    WINDOW_ID_REWARD_SHOW = 42,
    WINDOW_ID_TOY_REPAIR = 43,
    WINDOW_ID_TOY = 44,
    WINDOW_ID_VIDEO_REWARD = 46,
    WINDOW_ID_VIDEO_GET_GIFT = 47,
    WINDOW_ID_CUSTOM_NEED = 48,
    WINDOW_ID_COUNT = 49,
};

template <class... Ids>
constexpr bool isOneOf(WINDOW_ID id, Ids... ids) {
    return ((id == ids) || ...);
}

/// The workshop's steps have consecutive ids, which follow the hall's.
constexpr bool isWorkshopStep(WINDOW_ID id) {
    return id >= WINDOW_ID_MODEL_SELECTED && id <= WINDOW_ID_SCENE_SELECT;
}
