#pragma once

#include "Engine.h"
#include "services/SoundId.h"

#include <functional>
#include <string>

enum FORM_SHOW_SPEED : int { FORM_SHOW_SPEED_FAST, FORM_SHOW_SPEED_NORMAL, FORM_SHOW_SPEED_SLOW };

/// What every screen does to its widgets, so that buttons, pieces and panels behave alike all over the game. Form
/// inherits these; they act on the node that they are given and keep no state. Times are seconds.
class WidgetHelpers {
public:
    using Callback = std::function<void()>;

    /// How long a button ignores touches after a tap.
    static constexpr float kTapGuard = 0.5f;
    /// The tag of a child that restoreAndDisableWidget() takes off a piece.
    static constexpr int kAttachmentTag = 1000;

    // Buttons

    // A button acts on release only while it is still shown, and acts later only if the screen where it was pressed is
    // still there. The game scene cancels every press when its screen changes, and a pop-up or board those beneath it
    // when it opens.

    /// The usual button: it clicks and squashes under the finger, acts on release, and then rests for kTapGuard.
    /// Switches the widget's touch on.
    static void onPress(engine::Widget* button, Callback act);
    /// The same, but it rests first and acts when that time is over, so that the squash is seen.
    static void onPressDelayed(engine::Widget* button, float seconds, Callback act);
    /// The same without a rest, for a caller that guards against a second tap itself.
    static void onSquash(engine::Widget* button, Callback onRelease);
    /// A button that does not move: it clicks and acts on release. Switches the widget's touch on.
    static void onTap(engine::Widget* button, Callback act);
    /// The act, or nothing once the game scene has changed its screen since this call.
    static Callback onThisScreen(Callback act);
    /// The click and the squash.
    static void pressFeedback(engine::Node* button);
    static void playSound(RES_SOUND_ID id);

    // Motions. Each stops the node's other actions first.

    static void ButtonAction(engine::Node* node, Callback then = {});
    static void ButtonAction2(engine::Node* node, Callback then = {});
    /// Calls for attention: a squash, a rest, and again.
    static void RepeatButtonAction(engine::Node* node);
    static void ButtonBreathAction(engine::Node* node);
    static void elasticPanelAction(engine::Node* node, Callback then = {});
    /// Pops the node in from nothing.
    static void delayShowNode(engine::Node* node, float wait, FORM_SHOW_SPEED speed = FORM_SHOW_SPEED_NORMAL,
                              bool breathe = false);
    static void PulseNode(engine::Node* node, float first, float second, float seconds, bool endless, bool stopFirst);
    static void NodeElasticAppear(engine::Node* node, Callback then = {}, float wait = 0);
    static void NodeElasticDisAppear(engine::Node* node, Callback then = {}, float wait = 0);

    static engine::Action* genSquashAction();
    static engine::Action* genBounceShowAction();
    static engine::Action* genBounceDisappearAction();
    /// An endless clockwise turn.
    static engine::Action* genSpinAction(float secondsPerTurn);

    // Delays. They are actions of the node: they wait while it is off the scene and end with its clean-up.

    /// A widget takes no touches until then, and takes them afterwards whether or not it did before.
    static void delayExecute(engine::Node* node, float seconds, Callback act);
    static void delayExecuteWithNode(engine::Node* node, float seconds, std::function<void(engine::Node*)> act);
    static void delayEnableWidget(engine::Widget* widget, float seconds = kTapGuard);
    static void delayShowReddot(engine::Widget* widget);

    // Pieces that are dragged

    /// Notes where the node stands as its home.
    static void rememberHome(engine::Node* node);
    static engine::Vec2 homeOf(const engine::Node* node);
    static void restoreWidgetPosition(engine::Node* node, float seconds);
    /// Sends a piece home out of reach; there it is whole and can be touched again.
    static void restoreAndDisableWidget(engine::Widget* widget, float seconds);
    /// Puts a widget where its touch is now.
    static void moveToFinger(engine::Widget* widget);
    /// The middle of the node's box, whatever its anchor.
    static engine::Vec2 worldCenter(const engine::Node* node);
    static void playItemEnterAnimation(const engine::Node* target, engine::Node* item, Callback then);

    // Pictures and words

    /// Shows an image at its picture's own size and, in Chinese, swaps that picture for its "_cn" twin.
    static engine::Image* localize(engine::Image* image);
    /// A text of the message table, in the font of the player's language.
    static void showMessage(engine::Text* label, int messageId);
    /// A gain or a loss, such as "+4", that rises from a point of its parent and is gone.
    static void floatNumber(int number, engine::Node* parent, engine::Vec2 from);
    /// The skeleton of the files `stem`.json and `stem`.atlas.
    static engine::Skeleton* makeSkeleton(const std::string& stem, float scale = 1);
    /// Scales a node down, if need be, until it fits.
    static void shrinkToFit(engine::Node* node, engine::Size room);

    /// Plays a clip of a layout file once, on a node that holds that layout.
    static engine::Timeline* playLayoutClip(engine::Node* node, const std::string& file, const std::string& clip);

    // Particles. Both remove themselves when they are over.

    static engine::ParticleSystem* addParticleOnNode(const std::string& file, engine::Node* parent,
                                                     engine::Vec2 position, int zOrder);
    static engine::ParticleSystem* addParticleOnWidget(const std::string& file, engine::Node* widget);

    // Children. A name that is not there is no error here.

    static engine::Widget* getChildWidgetByName(engine::Node* root, std::string_view name);
    static void showSubWidgetByName(engine::Node* root, std::string_view name);
    static void hideSubWidgetByName(engine::Node* root, std::string_view name);
    /// These look among the direct children only.
    static void showSubNodeByName(engine::Node* root, std::string_view name);
    static void hideSubNodeByName(engine::Node* root, std::string_view name);
    static void showWidgetItem(engine::Node* parent);
    static void hideWidgetItem(engine::Node* parent);
    /// Hides a node's own picture and leaves its children as they are.
    static void hideOwnPicture(engine::Node* node);
};
