#pragma once

#include "Engine.h"
#include "services/SoundId.h"

#include <vector>

class DollRender;
struct Model;

/// What the steps that make the doll by hand have in common.
namespace Handiwork {

/// Null when none has been chosen.
const Model* chosenModel();
/// The doll that is being made, in its colour and fabric, with nothing on. It is not yet drawn.
DollRender* makeBareDoll();
/// Tints a node with the doll's colour, if it has one.
void dye(engine::Node* node);

/// The children "<prefix>1" to "<prefix><count>", up to the first that is missing.
std::vector<engine::Node*> numbered(const engine::Node* parent, std::string_view prefix, int count);

/// Whether the first node's position lies in the second's box, and whether their boxes overlap.
bool checkCollision(const engine::Node* point, const engine::Node* box);
bool checkRectCollision(const engine::Node* one, const engine::Node* other);

/// The noise of a tool or a machine, which goes on until it is stopped.
void startNoise(RES_SOUND_ID id);
void stopNoise();

/// Two little jumps for joy.
void hop(engine::Node* doll);

} // namespace Handiwork
