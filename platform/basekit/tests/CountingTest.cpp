#include "basekit/IfPtr.h"
#include "basekit/RcBase.h"
#include "basekit/SPtr.h"

#include <gtest/gtest.h>

namespace {

class IfSample : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 4711;
    virtual int Value() const = 0;
};

// Records, while it is being destroyed, whether its own weak reference still looked alive.
class Sample : public IfSample, public RcBaseSafe
{
public:
    explicit Sample(bool startAtOne, bool* aliveInDestructor = nullptr, bool* deleted = nullptr)
        : RcBaseSafe(startAtOne), m_aliveInDestructor(aliveInDestructor), m_deleted(deleted)
    {
        m_weak = GetWeak();
    }
    ~Sample() override
    {
        if (m_aliveInDestructor)
            *m_aliveInDestructor = m_weak.IsAlive();
        if (m_deleted)
            *m_deleted = true;
    }
    void* QueryInterfaceCast(unsigned id) const override
    {
        if (id == 0 || id == IfSample::InterfaceId)
            return const_cast<IfSample*>(static_cast<const IfSample*>(this));
        return nullptr;
    }
    int Value() const override { return 7; }

private:
    WeakReference m_weak;
    bool* m_aliveInDestructor;
    bool* m_deleted;
};

TEST(RcBase, LastReleaseExpiresWeakReferencesBeforeDeleting)
{
    bool aliveInDestructor = true;
    bool deleted = false;
    auto* object = new Sample(false, &aliveInDestructor, &deleted);
    WeakReference weak = object->GetWeak();
    EXPECT_EQ(object->AddRef(), 1);
    EXPECT_EQ(object->AddRef(), 2);
    EXPECT_TRUE(weak.IsAlive());
    EXPECT_EQ(object->Release(), 1);
    EXPECT_FALSE(deleted);
    EXPECT_EQ(object->Release(), 0);
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(aliveInDestructor);
    EXPECT_FALSE(weak.IsAlive());
}

TEST(RcBase, ReleaseAtZeroDeletesAndFlagStartsAtOne)
{
    bool deleted = false;
    (new Sample(false, nullptr, &deleted))->Release();
    EXPECT_TRUE(deleted);

    deleted = false;
    auto* object = new Sample(true, nullptr, &deleted);
    EXPECT_EQ(object->UseCount(), 1);
    EXPECT_EQ(object->Release(), 0);
    EXPECT_TRUE(deleted);
}

TEST(SPtrAndIfPtr, CountAndCastByInterfaceId)
{
    bool deleted = false;
    {
        SPtr<Sample> owner(new Sample(false, nullptr, &deleted));
        EXPECT_EQ(owner->UseCount(), 1);
        IfPtr<IfSample> typed(owner.get());
        ASSERT_TRUE(typed);
        EXPECT_EQ(typed->Value(), 7);
        EXPECT_EQ(owner->UseCount(), 2);
        IfPtr<IfSample, 9999> missing(owner.get());
        EXPECT_FALSE(missing);
    }
    EXPECT_TRUE(deleted);
}

TEST(SPtrAndIfPtr, NullIfPtrAssertsMPI)
{
    debug::ClearRecordedAsserts();
    IfPtr<IfSample> empty;
    EXPECT_EQ(empty.operator->(), nullptr);
    auto reports = debug::RecordedAsserts();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].expression, "(m_pI)");
}

} // namespace
