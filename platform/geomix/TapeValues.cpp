#include "geomix/TapeValues.h"

#include "geomix/MbName.h"
#include "geomix/MbPath.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/Reader.h"
#include "geomix/VersionContainer.h"
#include "geomix/Writer.h"

namespace {

void WriteIds(writer& out, const MbIdArr& ids)
{
    for (SimpleName id : ids)
        out << id;
}

bool ReadIds(reader& in, std::size_t count, MbIdArr& ids)
{
    ids.Reserve(count);
    for (std::size_t i = 0; i < count && in.good(); ++i) {
        SimpleName id = 0;
        in >> id;
        ids.Add(id);
    }
    return in.good();
}

} // namespace

writer& operator<<(writer& out, const VersionContainer& versions)
{
    out << static_cast<std::uint32_t>(versions.Count());
    for (std::size_t i = 0; i < versions.Count(); ++i)
        out << versions.GetVersion(i);
    return out;
}

reader& operator>>(reader& in, VersionContainer& versions)
{
    std::uint32_t count = 0;
    in >> count;
    if (in.good() && (count == 0 || count > VersionContainer::maxCount))
        in.setState(io::fail);
    std::vector<std::uint32_t> read;
    for (std::uint32_t i = 0; i < count && in.good(); ++i) {
        std::uint32_t version = 0;
        in >> version;
        read.push_back(version);
    }
    if (in.good())
        versions = VersionContainer(std::move(read));
    return in;
}

writer& operator<<(writer& out, const MbPlacement3D& placement)
{
    const MbCartPoint3D& o = placement.GetOrigin();
    out << o.x << o.y << o.z;
    for (const MbVector3D* axis :
         {&placement.GetAxisX(), &placement.GetAxisY(), &placement.GetAxisZ()})
        out << axis->x << axis->y << axis->z;
    return out;
}

reader& operator>>(reader& in, MbPlacement3D& placement)
{
    double v[12] = {};
    for (double& value : v)
        in >> value;
    if (in.good())
        placement.Init(MbMatrix3D({v[3], v[4], v[5]}, {v[6], v[7], v[8]}, {v[9], v[10], v[11]},
                                  {v[0], v[1], v[2]}));
    return in;
}

writer& operator<<(writer& out, const MbName& name)
{
    out.writeCount(name.GetBaseCount());
    out.writeCount(name.Count());
    WriteIds(out, name.Ids());
    return out;
}

reader& operator>>(reader& in, MbName& name)
{
    const std::size_t baseCount = in.readCount(0);
    const std::size_t count = in.readCount(sizeof(SimpleName));
    if (in.good() && baseCount > count)
        in.setState(io::fail);
    MbIdArr ids;
    if (!in.good() || !ReadIds(in, count, ids))
        return in;
    MbIdArr base(ids.Ids().first(baseCount));
    MbIdArr extra(ids.Ids().subspan(baseCount));
    name = MbName(base, extra);
    return in;
}

writer& operator<<(writer& out, const MbPath& path)
{
    out.writeCount(path.Count());
    WriteIds(out, path);
    return out;
}

reader& operator>>(reader& in, MbPath& path)
{
    const std::size_t count = in.readCount(sizeof(SimpleName));
    MbIdArr ids;
    if (in.good() && ReadIds(in, count, ids))
        path = MbPath(ids.Ids());
    return in;
}
