// An owning handle to a Ref object: retains on copy, releases on destruction.
#pragma once

#include <cstddef>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

// A non-null object_ stands for exactly one reference held by this handle. Moving passes that
// reference on and leaves the source null, so no count changes.
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) {
        if (object_) {
            object_->retain();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    // The temporary retains the new object before the swap and releases the old one as it dies.
    // That order keeps self-assignment, or assigning something the old object alone kept alive,
    // from freeing the new object too early.
    RefPtr& operator=(const RefPtr& other) {
        RefPtr(other).swap(*this);
        return *this;
    }
    // Moving a handle onto itself keeps its object: the temporary takes it and the swap puts it
    // back.
    RefPtr& operator=(RefPtr&& other) noexcept {
        RefPtr(std::move(other)).swap(*this);
        return *this;
    }
    RefPtr& operator=(T* object) {
        RefPtr(object).swap(*this);
        return *this;
    }

    void reset() {
        // Clear first: the release may run destructors that look at this handle.
        if (T* old = std::exchange(object_, nullptr)) {
            old->release();
        }
    }
    void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    // The raw pointer carries no reference, so it is good only while some handle still holds the
    // object.
    operator T*() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

  private:
    T* object_ = nullptr;
};

}  // namespace engine
