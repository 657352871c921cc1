/*
 * Keeps one pointer for each window id, and checks the id's range before every access to the
 * array, for reading and writing alike.
 */
#include "GUI/UIManager.h"

namespace {

bool isWindowId(int id) {
    return id >= 0 && id < WINDOW_ID_COUNT;
}

} // namespace

Form* UIManager::createForm(WINDOW_ID id, Form* form) {
    return isWindowId(id) ? getInstance()->_forms[id] = form : nullptr;
}

void UIManager::releaseForm(WINDOW_ID id, const Form* form) {
    if (findForm(id) == form)
        createForm(id, nullptr);
}

Form* UIManager::findForm(WINDOW_ID id) {
    return isWindowId(id) ? getInstance()->_forms[id] : nullptr;
}
