#pragma once

#include "Entity/Message.h"
#include "GUI/PopupForm.h"

/// Photographs one screen as it opens, without the menu bar and with the logo in a corner, and shows the picture in a
/// frame. Saving, sharing and mailing each write a JPEG where the host wants it, and then hand that file to the host.
class PhotoForm : public PopupForm {
public:
    explicit PhotoForm(WINDOW_ID subject) : PopupForm(WINDOW_ID_PHOTO), _subject(subject) {}

    void onEnter() override;
    void closeForm() override { closeBox(); }

private:
    void createUI();
    void createButtons();
    void takePhoto();
    void framePhoto(engine::Node* box);

    void onSaveTapped();
    /// The file is written in the next step. Whatever is asked until then is served by that one file, and once the
    /// album has kept it, whatever is asked later too.
    void saveCapturePicture();
    void finishSaving(const std::string& name);
    void handToHost(const std::string& path);
    void tell(MESSAGE_ID message);

    WINDOW_ID _subject;
    engine::RenderTarget* _photo = nullptr;
    bool _sharePending = false;
    bool _emailPending = false;
    /// The file that the album has kept; empty until it has.
    std::string _kept;
    /// By the save button.
    bool _saved = false;
};
