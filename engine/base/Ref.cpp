/*
 * Counts references and live objects, and holds autoreleased references in one process-wide list
 * until drain().
 */
#include "engine/base/Ref.h"

#include <cassert>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

int64_t g_liveObjects = 0;

std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}

}  // namespace

Ref::Ref() {
    ++g_liveObjects;
}

Ref::~Ref() {
    --g_liveObjects;
    if (aliveFlag_) {
        *aliveFlag_ = false;
    }
}

void Ref::retain() {
    ++referenceCount_;
}

void Ref::release() {
    // The count is already 0 while the destructor runs, so a release made from there is logged
    // instead of deleting twice.
    if (referenceCount_ == 0) {
        logMessage("Ref::release on an object with no references left");
        return;
    }
    if (--referenceCount_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

int64_t Ref::liveObjectCount() {
    return g_liveObjects;
}

// The flag is shared, so it outlives the object and can still report its death.
const std::shared_ptr<bool>& Ref::aliveFlag() const {
    if (!aliveFlag_) {
        aliveFlag_ = std::make_shared<bool>(true);
    }
    return aliveFlag_;
}

// Adding an object twice means two releases, so each add must hand over its own reference.
void AutoreleasePool::add(Ref* object) {
    pool().push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may free objects whose destructors autorelease others; keep going until empty.
    while (!pool().empty()) {
        std::vector<Ref*> batch;
        // Swapping empties the pool first, so objects added during the releases cannot disturb the
        // loop over batch.
        batch.swap(pool());
        for (Ref* object : batch) {
            object->release();
        }
    }
}

size_t AutoreleasePool::size() {
    return pool().size();
}

}  // namespace engine
