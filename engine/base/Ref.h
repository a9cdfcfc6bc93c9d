// Intrusive reference counting for engine objects (nodes, actions, listeners).
//
// Ownership model: a freshly created object has one reference, which `create()` factories hand to
// the autorelease pool; the pool drops it at the end of the frame. Whoever keeps the object beyond
// the current frame retains it: a parent retains its children, `RefPtr<T>` holds any other owning
// reference. So `auto* s = Sprite::create(); addChild(s);` needs no bookkeeping, and an object
// nobody kept is freed when the frame ends.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Frees the object when the last reference goes.
    void release();
    // Hands one reference to the autorelease pool, which releases it when it is drained.
    Ref* autorelease();

    uint32_t getReferenceCount() const { return referenceCount_; }

    // Number of Ref objects alive in the process; tests use it to prove a teardown freed all.
    static int64_t liveObjectCount();

  protected:
    Ref();

  private:
    template <class T>
    friend class WeakPtr;
    const std::shared_ptr<bool>& aliveFlag() const;

    uint32_t referenceCount_ = 1;
    // Created on first use by a WeakPtr; cleared when the object dies.
    mutable std::shared_ptr<bool> aliveFlag_;
};

// The references handed over by autorelease(), released together at the end of every frame.
class AutoreleasePool {
  public:
    static void add(Ref* object);
    // Releases every pooled reference. Objects released here may pool more; those go too.
    static void drain();
    static size_t size();
};

// Two-phase construction, finished: `fresh` comes from the class's own create() (so its
// constructor may stay protected), `initialise(fresh)` is its init step. A failed init releases
// the object and gives nullptr; a good object is autoreleased.
//   static Foo* create(int n) { return engine::createWith(new Foo(), [&](Foo* f) { return
//   f->init(n); }); }
template <class T, class Init>
T* createWith(T* fresh, Init&& initialise) {
    if (!initialise(fresh)) {
        fresh->release();
        return nullptr;
    }
    fresh->autorelease();
    return fresh;
}

}  // namespace engine

// Declares `static T* create()` for a class with a `bool init()`.
#define ENGINE_CREATE_FUNC(T)                                                 \
    static T* create() {                                                      \
        return ::engine::createWith(new T(), [](T* t) { return t->init(); }); \
    }
