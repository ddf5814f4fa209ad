#pragma once
// Makes the kernel's items over an OCCT shape, and gives geomix's own operations the OCCT data
// behind them. The only way into a shell's internals.
#include "basekit/SPtr.h"
#include "geomix/occt/ShapeData.h"
#include "geomix/occt/ShapeNaming.h"
#include "geomix/topology/MbSolid.h"

#include <memory>

namespace geomix::occt {

struct ShellAssembly
{
    // The solid over the shape, its items named as given (names aligned with data's maps).
    static SPtr<MbSolid> MakeSolid(std::unique_ptr<ShapeData> data, const ShapeNames& names);
    // The same, its names completed first (CompleteNames).
    static SPtr<MbSolid> MakeSolid(std::unique_ptr<ShapeData> data, std::vector<MbName> faceNames,
                                   std::vector<MbName> edgeNames, const MbNameMaker& names);

    static const ShapeData& DataOf(const MbFaceShell& shell) { return *shell.m_shape; }
    static const ShapeData& DataOf(const MbSolid& solid) { return DataOf(*solid.GetShell()); }

    // Drops the links between the shell's items, which the shell is about to release.
    static void Unlink(MbFaceShell& shell);
};

} // namespace geomix::occt
