#pragma once

#include <SDL.h>

namespace engine {

/// A shared library that is opened when it is first needed rather than with the program. Every library that the
/// program links is opened before its first line runs, and makes each later one slower to open, the graphics driver's
/// among them; so those that the first frame can do without come this way.
///
/// A library's functions are the members of a class derived from this one, each declared with LATE_FUNCTION. The
/// class is made once, by `lateLibrary`.
class LateLibrary {
public:
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    /// Nothing may be called unless this is true: the library is there and has all of its functions.
    bool isWhole() const { return _isWhole; }

protected:
    explicit LateLibrary(const char* file) : _handle(SDL_LoadObject(file)) {}
    ~LateLibrary() = default;

    void* find(const char* name) {
        void* function = _handle ? SDL_LoadFunction(_handle, name) : nullptr;
        _isWhole = _isWhole && function;
        return function;
    }

private:
    void* _handle;
    bool _isWhole = true;
};

/// The one instance of a library's class, which opens the library at the first call.
template <class Library>
const Library& lateLibrary() {
    static const Library library;
    return library;
}

} // namespace engine

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are parts of the names that are declared.
/// Declares a member that calls a library's function `prefix##name` as `name`.
#define LATE_FUNCTION(prefix, name)                                                                                    \
    decltype(&prefix##name) name = reinterpret_cast<decltype(&prefix##name)>(find(#prefix #name))
// NOLINTEND(bugprone-macro-parentheses)
