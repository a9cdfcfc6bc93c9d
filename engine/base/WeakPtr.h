// A non-owning handle to a Ref object that reads as null once the object is freed. Listeners and
// other observers hold their node this way so they never keep it alive nor touch it after death.
#pragma once

#include <memory>

#include "engine/base/Ref.h"

namespace engine {

template <class T>
class WeakPtr {
  public:
    WeakPtr() = default;
    WeakPtr(T* object) : object_(object) {
        if (object_) {
            alive_ = static_cast<const Ref*>(object_)->aliveFlag();
        }
    }

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }

  private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
