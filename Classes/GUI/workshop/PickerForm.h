#pragma once

#include "GUI/Form.h"
#include "GUI/workshop/PickerItem.h"

class DollRender;

/// The base of the five workshop steps on which something is chosen from the catalogue. It draws the lock badges,
/// answers a tap on a locked item with a video or a price, and hands over what a video has earned. An item that has
/// just been unlocked is not chosen until it is tapped again.
///
/// A row is a widget with the children "Img_Icon", "Img_Lock1" (video) and "Img_Lock2" (coins).
class PickerForm : public Form {
public:
    void finishVideoWatch(const std::string& key) override;

protected:
    using Item = std::optional<PickerItem>;
    using RowHandler = std::function<void(int tag)>;

    /// An icon that a video has earned is shown off at `rewardScale`.
    explicit PickerForm(WINDOW_ID id, float rewardScale = 0.5f);

    /// The item at a place, from 1, among the decorations of its type.
    static Item decorationAt(int type, int place);
    virtual Item itemByKey(const std::string& key) const;

    // Rows

    /// Makes the row touchable; a tap clicks and reports the tag.
    static void wireRow(engine::Widget* row, int tag, RowHandler onTapped);
    /// Adds a copy of the layout's "Panel_Item" for each decoration of a type, tagged with its place.
    void fillList(engine::ListView* list, int type, const RowHandler& onTapped);
    static void drawRow(engine::Widget* row, const Item& item);
    static void drawList(const engine::ListView* list, int type);
    /// Shows the "Img_Select" of the row with that tag, and of no other.
    static void frameRow(const std::vector<engine::Widget*>& rows, int tag);

    // Taps. Both answer whether the item may be used, and otherwise offer the way to unlock it.

    bool pick(const Item& item);
    /// Does not ask again whether there is a network to fetch a video from.
    bool pickAsDrawn(const Item& item);

    // The doll

    /// Draws the doll and stands it in a panel, at these shares of the panel's size.
    static DollRender* placeDoll(DollRender* doll, engine::Node* panel, engine::Vec2 shares);
    /// Redraws a doll that stands at its full size, with a little wobble of joy.
    static void showChange(DollRender* doll);

    /// Asks the menu bar for its arrow, once a visit: at once, or after a while. `fromRight` places it.
    void offerNext(float seconds, std::optional<float> fromRight = {});

private:
    float _rewardScale;
    bool _nextRequested = false;
};
