#pragma once
// A part document with its undo manager, and kinds of the tests' own, registered by class name
// the way a model-side library registers its kinds: "UndoProbe" (a number "value", no builder)
// and "UndoProbeCS" (a coordinate system). Changes are made through the controllers inside
// transactions; State() is the part's canonical dump without build results, which undo rightly
// leaves to the rebuild.
#include "history3d/IManager.h"

#include "basekit/SPtr.h"
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace undoredo::tests {

// One part document with its manager; tests derive from it, or make one per sequence.
class PartSession
{
public:
    PartSession();

    SPtr<PartObject> NewProbe(double value = 0);
    SPtr<PartObject> NewSystem();
    SPtr<PartObject> NewFolder();

    // Runs the work inside one transaction (one undo step).
    void Step(const std::function<void()>& work);
    // Runs one controller action inside its own transaction; its result.
    int Change(controller::ModelActionPtr action);
    // Adds the objects at the end of the part, in one step.
    void Add(const std::vector<SPtr<PartObject>>& objects);
    std::vector<SPtr<PartObject>> AddProbes(int count);

    // The part's objects after the system objects, in list order.
    std::vector<PartObject*> UserObjects() const;

    std::wstring State() const;
    // User names of the part's objects after the system objects.
    std::wstring Order() const;
    double Value(const PartObject& probe) const;

    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    std::unique_ptr<IManager> manager = CreateManager(document.get());
    IfComponent& top;
    PartRebuildResult& part;

private:
    std::vector<model::builder::impl::PartObjectRegistrar::Registration> m_kinds;
};

class PartUndoTest : public testing::Test, public PartSession
{
};

} // namespace undoredo::tests
