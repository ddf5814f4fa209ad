// The triangulation accuracy: when it counts as empty, and its tape form.
#include "geomix/Reader.h"
#include "geomix/Writer.h"
#include "geomix/exchange/MbStepData.h"

#include <gtest/gtest.h>

TEST(StepDataTest, EmptyWhenNoCriterionIsUsable)
{
    const struct
    {
        MbStepData data;
        bool empty;
    } cases[] = {
        {MbStepData(0, 1.0, 1.0, 1.0), true},
        {MbStepData(ist_SpaceStep, 0.0, 1.0, 1.0), true},
        {MbStepData(ist_SpaceStep, 0.05, 0.0, 0.0), false},
        {MbStepData(ist_SpaceStep | ist_DeviationStep, 0.05, 0.0, 0.0), false},
        {MbStepData(ist_SpaceStep | ist_DeviationStep, 1e-17, 1e-17, 5.0), true},
        {MbStepData(ist_MetricStep, 0.0, 0.0, 2.0), false},
        {MbStepData(ist_CollisionStep, 0.0, 0.0, 0.0), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.data.IsEmpty(1e-16), c.empty);
}

TEST(StepDataTest, TapeRoundTripAndTruncation)
{
    MbStepData data(ist_SpaceStep | ist_MetricStep, 0.25, 0.5, 7.0, 11);
    data.dualSeams = true;
    writer out;
    out << data;
    MbStepData back;
    reader in(out.Bytes());
    in >> back;
    EXPECT_TRUE(in.good());
    EXPECT_EQ(back, data);
    for (std::size_t size = 0; size < out.Bytes().size(); ++size) {
        MbStepData kept(ist_SpaceStep, 1.0, 2.0, 3.0);
        reader cut(std::vector<std::byte>(out.Bytes().begin(), out.Bytes().begin() + size));
        cut >> kept;
        EXPECT_FALSE(cut.good());
        EXPECT_EQ(kept, MbStepData(ist_SpaceStep, 1.0, 2.0, 3.0));
    }
}
