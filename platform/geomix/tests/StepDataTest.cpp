// The triangulation accuracy: when it counts as empty, and its tape form.
#include "geomix/Reader.h"
#include "geomix/Writer.h"
#include "geomix/exchange/MbStepData.h"
#include "geomix/exchange/StepDataTune.h"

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

TEST(StepDataTest, TuningRaisesTheSagOfLargeModelsOnly)
{
    MbStepData small(ist_SpaceStep, 0.001, 0.1, 0.001);
    EXPECT_TRUE(StepDataTune(MbCube(MbCartPoint3D(0, 0, 0), MbCartPoint3D(100, 100, 100)), 10000000,
                             small));
    EXPECT_DOUBLE_EQ(small.sag, 0.001);
    MbStepData large(ist_SpaceStep, 0.001, 0.1, 0.001);
    const MbCube box(MbCartPoint3D(0, 0, 0), MbCartPoint3D(200000, 0, 0));
    EXPECT_TRUE(StepDataTune(box, 10000000, large));
    EXPECT_NEAR(large.sag, 100000 * 9.8696044010893586 / 2e7, 1e-12);
    EXPECT_DOUBLE_EQ(large.angle, 0.1);
    MbStepData untouched(ist_SpaceStep, 0.001, 0.1, 0.001);
    EXPECT_FALSE(StepDataTune(MbCube(), 10000000, untouched));
    EXPECT_FALSE(StepDataTune(box, 0, untouched));
    EXPECT_DOUBLE_EQ(untouched.sag, 0.001);
}
