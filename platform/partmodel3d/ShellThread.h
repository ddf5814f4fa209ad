#pragma once
// One body of a part as its history knows it: a shell thread. A thread begins with the
// operation that makes a new body (its begin operation), goes on while operations change that
// body, and ends merged into another thread (a boss joining two bodies), cut away whole, or
// with the part's body as built.
//
// The thread's id comes from its begin operation's id and the index of the body among those
// the operation began, so it is the same after every rebuild and after reopening; the trees,
// the selection and the bodies' properties key on it. Type: 0 a surface (an open sheet), 1 a
// body (a closed solid), 2 a mesh (none is made yet).
//
// The part's DetailSolid keeps one object per id for as long as the part lives, so that
// selections may hold it by address across rebuilds; a rebuild updates what it says. Counted;
// read on the model's thread.
#include <cstdint>

#include "basekit/RcBase.h"
#include "basekit/SPtr.h"
#include "geomix/topology/MbSolid.h"
#include "partmodel3d/IfPainter3D.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "partmodel3d/PickOutImp.h"

enum class ShellThreadType : int { surface = 0, body = 1, mesh = 2 };

class ShellThread final : public IfShellThreadWrapper,
                          public IfPainter3D,
                          public PickOutImp,
                          public RcBaseSafe
{
public:
    explicit ShellThread(unsigned id) : m_id(id) {}

    void* QueryInterfaceCast(unsigned id) const override;

    unsigned GetShellThreadId() const override { return m_id; }
    // 67 for a body, 105 for a surface, 114 for a mesh.
    ObjectClass GetObjClass() const override;

    ShellThreadType GetType() const { return m_type; }
    // The object id of the operation that began the thread.
    std::uint32_t GetBeginOperation() const { return m_beginOperation; }
    // The thread's piece of the part's body as built; null when the thread ended before it.
    const SPtr<const MbSolid>& GetSolid() const { return m_solid; }

    // The part's DetailSolid sets what the last rebuild found.
    void Update(ShellThreadType type, std::uint32_t beginOperation, SPtr<const MbSolid> solid);

private:
    const unsigned m_id;
    ShellThreadType m_type = ShellThreadType::body;
    std::uint32_t m_beginOperation = 0;
    SPtr<const MbSolid> m_solid;
};
