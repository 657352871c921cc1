#pragma once

#include "GUI/WindowId.h"
#include "services/Singleton.h"

#include <array>

class Form;

/// Finds the living form of an id. It owns none: a form signs in when it is built and out when it dies.
class UIManager : public zorv::Singleton<UIManager> {
public:
    /// Takes the place of an earlier form of that id. Null for a number that is no id.
    static Form* createForm(WINDOW_ID id, Form* form);
    /// Leaves the place alone if a later form has taken it.
    static void releaseForm(WINDOW_ID id, const Form* form);

    /// Null when none lives.
    static Form* findForm(WINDOW_ID id);
    template <class T>
    static T* findForm(WINDOW_ID id) {
        return dynamic_cast<T*>(findForm(id));
    }

private:
    std::array<Form*, WINDOW_ID_COUNT> _forms{};
};
