#pragma once
// An assembly, a sub-assembly and a part, held as open documents, with a subscriber that logs the
// notifications of the assembly kinds sent about the assembly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelctl3d/Instance.h"
#include "modelstore3d/DocumentUtils.h"
#include "modelstore3d/VarVariantsHolder.h"
#include "partmodel3d/D3ModelSubscriber.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartObject.h"
#include "testkit/HeldDocument.h"

namespace testing_model {

class AssemblyLog : public model::D3ModelSubscriber
{
public:
    AssemblyLog(const D3Document& document, std::vector<std::wstring>& log)
        : m_document(document), m_log(log)
    {
    }

    bool WantsHandleChanges(const model::DescriptionSet& models) const override
    {
        return document::utils::WantsHandleChanges(&m_document, models);
    }
    std::unique_ptr<ISequencingOfActions> BeginChanged(const model::D3NotifyAddFeatures& n) override
    {
        m_log.push_back(L"add " + std::to_wstring(n.features.size()));
        return {};
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyChangeInstanceSource& n) override
    {
        const auto* source = QueryInterface<IfAssmComponent>(n.object)->GetSourceComponent();
        m_log.push_back(L"source " + Was(n.component) + L" " + Was(source));
        return {};
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifySimplifiedComponent& n) override
    {
        m_log.push_back(L"load " + std::to_wstring(n.loadType) + L" " + Was(n.component));
        return {};
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyAddEmbodiment& n) override
    {
        SPtr<VarVariantsHolder> holder(n.holder);
        m_log.push_back(L"add embodiment " + Marking(*holder) + L" at " + Path(*holder));
        return CreateActionOnDestoy(
            [this, holder] { m_log.push_back(L"added at " + Path(*holder)); });
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifyRemoveEmbodiment& n) override
    {
        m_log.push_back(L"remove embodiment " + Marking(*n.holder) + L" at " + Path(*n.holder));
        return {};
    }
    std::unique_ptr<ISequencingOfActions>
    BeginChanged(const model::D3NotifySetCurrentEmbodiment& n) override
    {
        MbPath path = n.path;
        m_log.push_back(L"current " + Path(path));
        return {};
    }

    // Names components by the document they belong to, as the tests register them.
    std::vector<std::pair<const D3Document*, std::wstring>> names;

private:
    std::wstring Was(const IfComponent* component) const
    {
        const D3Document* document = component ? GetDocument(*component) : nullptr;
        for (const auto& [known, name] : names)
            if (known == document)
                return name;
        return L"?";
    }
    static std::wstring Marking(const VarVariantsHolder& holder)
    {
        return holder.GetMarking().Make(VariantMarkingData::mtFull, false, false);
    }
    static std::wstring Path(const VarVariantsHolder& holder) { return Path(holder.GetPath()); }
    static std::wstring Path(const MbPath& path)
    {
        std::wstring out = L"[";
        for (std::uint32_t id : path)
            out += (out.size() > 1 ? L"," : L"") + std::to_wstring(id);
        return out + L"]";
    }

    const D3Document& m_document;
    std::vector<std::wstring>& m_log;
};

class AssemblyFixture : public ::testing::Test
{
protected:
    // Inserts the source's embodiment into the assembly's own component; null when refused.
    static SPtr<PartObject> Insert(IfComponent& assembly, D3Document& source,
                                   const MbPath& embodiment = {})
    {
        SPtr<PartObject> instance =
            controller::instance::Create(assembly, source, embodiment, MbPlacement3D());
        if (!instance ||
            controller::RunLocked(controller::instance::Add(assembly, *Instance(*instance))) != 1)
            return nullptr;
        return instance;
    }
    static IfAssmComponent* Instance(PartObject& object)
    {
        return QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(&object));
    }
    static IfComponent* ComponentOf(PartObject& object)
    {
        return QueryInterface<IfComponent>(static_cast<IfFeature*>(&object));
    }

    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument subAssembly{SysDocumentType::dt_3DAssembly};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    std::vector<std::wstring> log;
};

} // namespace testing_model
