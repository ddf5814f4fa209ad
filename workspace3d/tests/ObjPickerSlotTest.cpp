#include "workspace3d/Editor/ObjPickerSlot.h"

#include "testkit/AssertReports.h"

#include <gtest/gtest.h>

TEST(ObjPickerSlot, LocksReleasedInEitherOrderLeaveTheFirstPicker)
{
    for (bool reverse : {true, false}) {
        std::unique_ptr<IObjPicker> first = NewD3ObjPicker();
        IObjPicker* original = first.get();
        ObjPickerSlot slot(std::move(first));
        std::unique_ptr<IObjPicker> second = NewD3ObjPicker();
        IObjPicker* secondPicker = second.get();
        auto lock1 = slot.Install(std::move(second));
        auto lock2 = slot.Install(NewD3ObjPicker());
        ASSERT_TRUE(lock1 && lock2);
        if (reverse) {
            lock2.reset();
            EXPECT_EQ(slot.Get(), secondPicker);
            lock1.reset();
        } else {
            lock1.reset(); // out of order: the later lock's picker stays until it goes
            EXPECT_NE(slot.Get(), original);
            EXPECT_NE(slot.Get(), secondPicker);
            lock2.reset();
        }
        EXPECT_EQ(slot.Get(), original) << (reverse ? "reverse order" : "out of order");
    }
}

TEST(ObjPickerSlot, ANullPickerIsRefused)
{
    testkit::AssertReports reports;
    std::unique_ptr<IObjPicker> first = NewD3ObjPicker();
    IObjPicker* original = first.get();
    ObjPickerSlot slot(std::move(first));
    EXPECT_EQ(slot.Install(nullptr), nullptr);
    EXPECT_EQ(reports.Count("(0)"), 1u);
    EXPECT_EQ(slot.Get(), original);
}

TEST(ObjPickerSlot, ALockOutlivingItsPlaceRestoresNothing)
{
    std::unique_ptr<ISequencingOfActions> lock;
    {
        ObjPickerSlot slot(NewD3ObjPicker());
        lock = slot.Install(NewD3ObjPicker());
    }
    lock.reset(); // under AddressSanitizer: no access to the place that is gone
}
