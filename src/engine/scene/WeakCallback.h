#pragma once

#include <type_traits>
#include <utility>

#include "engine/scene/Handle.h"

namespace engine {

// The one way to hand a component's member function (or a lambda about it) to something that may call it
// after the component is gone: a button, a tween's completion, a service's answer, a list without owner
// binding. The callable holds the target through a Handle and does nothing once the target is destroyed.
// Where the receiver is a CallbackList, prefer its Add(callback, owner), which ends the subscription too.
//
//   button.clickAction = engine::WeakCallback(*this, &DialogSetting::ToggleSound);
//   tween.OnComplete(engine::WeakCallback(*this, [items](DialogBase& dialog) { dialog.Next(items); }));
template <class T, class C, class R, class... Args>
requires std::is_base_of_v<C, T>
auto WeakCallback(T& target, R (C::*method)(Args...)) {
    return [handle = Handle<T>(target), method](Args... args) {
        if (T* self = handle.Get()) {
            (self->*method)(std::forward<Args>(args)...);
        }
    };
}

template <class T, class C, class R, class... Args>
requires std::is_base_of_v<C, T>
auto WeakCallback(T& target, R (C::*method)(Args...) const) {
    return [handle = Handle<T>(target), method](Args... args) {
        if (const T* self = handle.Get()) {
            (self->*method)(std::forward<Args>(args)...);
        }
    };
}

// The lambda is called with the target first, then the call's own arguments.
template <class T, class F>
requires(!std::is_member_function_pointer_v<std::decay_t<F>>) auto WeakCallback(T& target, F&& body) {
    return [handle = Handle<T>(target), body = std::forward<F>(body)](auto&&... args) mutable {
        if (T* self = handle.Get()) {
            body(*self, std::forward<decltype(args)>(args)...);
        }
    };
}

}  // namespace engine
