#pragma once

/// How a model or a decoration is unlocked. A picker that finds no video to play turns a video lock into a coin lock.
enum UNLOCK_MODE : int { UNLOCK_FREE, UNLOCK_BY_VIDEO, UNLOCK_BY_COIN };
