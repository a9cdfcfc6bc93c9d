/*
 * Checks who keeps a reference-counted object alive: the autorelease pool, a RefPtr, or nobody.
 * Objects come from a factory that leaves them to the pool, and weak pointers show when they die.
 * After each test the fixture drains the pool and compares the number of live objects with the
 * starting count, so a leak fails the test.
 */
#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"

namespace {

class Probe : public engine::Ref {
  public:
    static Probe* create(bool succeed) {
        return engine::createWith(new Probe(), [&](Probe* p) { return p->init(succeed); });
    }
    bool init(bool succeed) { return succeed; }
};

class RefTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The pool still holds objects created in the test, so it must be emptied before counting.
        engine::AutoreleasePool::drain();
        EXPECT_EQ(engine::Ref::liveObjectCount(), baseline_);
    }
    // Set when the fixture is constructed, before the test body creates anything.
    int64_t baseline_ = engine::Ref::liveObjectCount();
};

TEST_F(RefTest, CreatedObjectLivesUntilThePoolDrainsUnlessRetained) {
    engine::WeakPtr<Probe> dropped(Probe::create(true));
    // The pool and this pointer both hold the object until the drain leaves a count of 1.
    engine::RefPtr<Probe> kept = Probe::create(true);
    engine::WeakPtr<Probe> keptWeak(kept.get());
    EXPECT_TRUE(dropped && keptWeak);
    engine::AutoreleasePool::drain();
    EXPECT_FALSE(dropped);
    ASSERT_TRUE(keptWeak);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept.reset();
    EXPECT_FALSE(keptWeak);
}

TEST_F(RefTest, FailedInitReleasesTheObject) {
    int64_t before = engine::Ref::liveObjectCount();
    EXPECT_EQ(Probe::create(false), nullptr);
    // No drain comes first: a failed object must go at once, not wait for the pool.
    EXPECT_EQ(engine::Ref::liveObjectCount(), before);
}

TEST_F(RefTest, RefPtrCopiesMovesAndAssignsKeepCountsRight) {
    engine::RefPtr<Probe> a = Probe::create(true);
    // Leaves a as the only owner, so the counts below are exact.
    engine::AutoreleasePool::drain();
    engine::RefPtr<Probe> b = a;
    EXPECT_EQ(a->getReferenceCount(), 2u);
    engine::RefPtr<Probe> c = std::move(b);
    // A move hands over b's reference, so the count stays at 2.
    EXPECT_EQ(b.get(), nullptr);
    EXPECT_EQ(a->getReferenceCount(), 2u);
    c = c;  // self-assignment must not free
    EXPECT_EQ(a->getReferenceCount(), 2u);
    c = nullptr;
    EXPECT_EQ(a->getReferenceCount(), 1u);
}

}  // namespace
