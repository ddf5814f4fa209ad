#include "modelstore3d/PersistentPartObject.h"

#include "geomix/TapeClass.h"
#include "geomix/TapeValues.h"
#include "geomix/Writer.h"
#include "modelstore3d/ParamRecordTape.h"
#include "modelstore3d/PartReadingContext.h"
#include "partmodel3d/PartObjectRegistrar.h"

#include <cstdint>
#include <vector>

namespace {

using model::builder::impl::PartObjectRegistrar;

PersistentPartObject* Create()
{
    return new PersistentPartObject(TapeInit{});
}

PersistentPartObject* Cast(TapeBase* object)
{
    return dynamic_cast<PersistentPartObject*>(object);
}

void Write(writer& out, const PersistentPartObject* persistent)
{
    const PartObject& object = *persistent->GetObject();
    out.__writeChar(object.GetKind().className);
    out << std::uint32_t{object.GetObjectId()} << object.GetId()
        << std::wstring_view(object.GetFeatureName()) << std::uint32_t{object.GetOwnerId()}
        << object.GetEnabled() << static_cast<std::uint8_t>(object.GetExclusion())
        << std::uint32_t{object.GetLayer()} << std::uint32_t{object.GetObjectError()};
    out.writeCount(object.GetWarnings().size());
    for (unsigned warning : object.GetWarnings())
        out << std::uint32_t{warning};
    out << object.GetRecord();
}

void Read(reader& in, PersistentPartObject* persistent)
{
    std::string className;
    in.readString(className);
    const auto kind = PartObjectRegistrar::Get().FindClass(className);
    if (in.good() && !kind) {
        if (auto* context = dynamic_cast<PartReadingContext*>(&in))
            context->NoteMissingKind(className);
        in.setState(io::badClass);
        return;
    }

    std::uint32_t id = 0, owner = 0, layer = 0, error = 0;
    MbName name;
    std::wstring userName;
    bool enabled = true;
    std::uint8_t exclusion = 0;
    in >> id >> name >> userName >> owner >> enabled >> exclusion >> layer >> error;
    std::vector<unsigned> warnings(in.readCount(sizeof(std::uint32_t)));
    for (unsigned& warning : warnings) {
        std::uint32_t value = 0;
        in >> value;
        warning = value;
    }
    ParamRecord record;
    in >> record;
    if (exclusion > static_cast<std::uint8_t>(PartObject::Exclusion::excluded))
        in.setState(io::fail);
    if (!in.good())
        return;

    SPtr<PartObject> object(
        new PartObject(kind, id, std::move(name), std::move(userName), std::move(record)));
    object->SetOwnerId(owner);
    object->SetEnabled(enabled);
    object->SetExclusion(static_cast<PartObject::Exclusion>(exclusion));
    object->SetLayer(layer);
    object->SetBuildResult(error, std::move(warnings));
    persistent->SetObject(std::move(object));
}

const TapeClass persistentPartObjectClass(PersistentPartObject::className, MbUuid{}, &Create, &Cast,
                                          &Read, &Write);

} // namespace
