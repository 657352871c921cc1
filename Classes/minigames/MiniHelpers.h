#pragma once

#include "Engine.h"

#include <functional>
#include <string>

// What the pages, boards and games of the module all do to their layouts.
namespace mini {

enum MINI_FORM_SHOW_SPEED { MINI_FORM_SHOW_FAST, MINI_FORM_SHOW_NORMAL, MINI_FORM_SHOW_SLOW };

/// From 0 to one below `count`; 0 when there is nothing to choose from.
int randomBelow(int count);

/// The picture's "_cn" twin when the player reads Chinese.
std::string localized(const std::string& picture);
/// Finds an image that has words in it and shows it in the player's language, at the picture's size.
engine::Image* findLocalized(engine::Node* root, const std::string& name);

void stretchToWidth(engine::Node* node, float width);
void stretchToHeight(engine::Node* node, float height);
void stretchToWindow(engine::Node* node);
void pinToTop(engine::Node* panel);
void pinToRight(engine::Node* button);

/// Makes a tap on the button click and act.
void onClick(engine::Widget* button, std::function<void()> action);

/// Pops a node in after so many seconds.
void delayShowNode(engine::Node* node, float seconds, MINI_FORM_SHOW_SPEED speed = MINI_FORM_SHOW_NORMAL);

} // namespace mini
