#include "draw3d/ViewportProjector.h"

#include "FrontView.h"

#include <gtest/gtest.h>

TEST(ViewportProjector, ProjectsAndUnprojectsAsTheViewsClosedForm)
{
    const DrawData3D data = FrontViewData();
    const ViewportProjector projector(data);
    for (const MbCartPoint3D& p : {MbCartPoint3D(0, 0, 0), MbCartPoint3D(10, 20, 30),
                                   MbCartPoint3D(-3, 7, 12.5)}) {
        double x = 0, y = 0, depth = 0;
        projector.Project(p, x, y, depth);
        const FrontPixel expected = FrontViewPixel(p);
        EXPECT_NEAR(x, expected.x, 1e-9);
        EXPECT_NEAR(y, expected.y, 1e-9);
        EXPECT_NEAR(depth, expected.depth, 1e-9);
        EXPECT_TRUE(projector.Unproject(x, y, depth).IsSame(p, 1e-9));
        // Window coordinates have y flipped.
        const MbCartPoint window = data.WPtoLP(p);
        EXPECT_NEAR(window.x, expected.x, 1e-9);
        EXPECT_NEAR(window.y, 150.0 - expected.y, 1e-9);
    }
}

TEST(ViewportProjector, TheRayStartsAtDepthZeroAndRunsAwayFromTheViewer)
{
    const DrawData3D data = FrontViewData();
    const ViewportProjector projector(data);
    MbCartPoint3D origin;
    MbVector3D dir;
    projector.Ray(100, 75, origin, dir);
    EXPECT_TRUE(origin.IsSame(MbCartPoint3D(5, -50, 15), 1e-9));
    EXPECT_NEAR(dir.y, 1.0, 1e-12);
    EXPECT_NEAR(projector.DepthLength(), 120.0, 1e-12);
}

TEST(DrawData3D, ModelMatrixMultipliesBeforeOrAfter)
{
    DrawData3D data;
    MbMatrix3D move;
    move.Move(MbVector3D(1, 0, 0));
    MbMatrix3D scale;
    scale.Scale(2.0);
    data.SetModelMatrix(move);
    data.MultModelMatrix(scale, true); // scale, then move
    EXPECT_TRUE(data.GetModelMatrix().Apply(MbCartPoint3D(1, 0, 0)).IsSame({3, 0, 0}));
    data.SetModelMatrix(move);
    data.MultModelMatrix(scale, false); // move, then scale
    EXPECT_TRUE(data.GetModelMatrix().Apply(MbCartPoint3D(1, 0, 0)).IsSame({4, 0, 0}));
    data.ReinitModelMatrix();
    EXPECT_TRUE(data.GetModelMatrix().IsSingle());
}
