#include "partmodel3d/PartDump.h"

#include <cwchar>
#include <sstream>

#include "partmodel3d/PartRebuildResult.h"

namespace model {

namespace {

std::wstring Number(double value)
{
    wchar_t buffer[40];
    std::swprintf(buffer, 40, L"%.17g", value);
    return buffer;
}

std::wstring Quoted(std::wstring_view text)
{
    std::wstring out = L"\"";
    for (wchar_t c : text) {
        if (c == L'"' || c == L'\\')
            out += L'\\';
        if (c == L'\n') {
            out += L"\\n";
            continue;
        }
        out += c;
    }
    return out + L"\"";
}

std::wstring Point(double x, double y, double z)
{
    return L"(" + Number(x) + L"," + Number(y) + L"," + Number(z) + L")";
}

std::wstring Ref(const ObjectRef& ref)
{
    std::wstring path;
    for (std::uint32_t id : ref.path)
        path += (path.empty() ? L"" : L",") + std::to_wstring(id);
    return L"ref(" + Quoted(ref.name.ToString()) + L" type=" + std::to_wstring(ref.objType) +
           L" path=" + path + L")";
}

struct ValueText
{
    std::wstring operator()(double v) const { return Number(v); }
    std::wstring operator()(std::int64_t v) const { return L"int " + std::to_wstring(v); }
    std::wstring operator()(bool v) const { return v ? L"true" : L"false"; }
    std::wstring operator()(const std::wstring& v) const { return Quoted(v); }
    std::wstring operator()(const MbPlacement3D& p) const
    {
        const auto& o = p.GetOrigin();
        const auto &x = p.GetAxisX(), &y = p.GetAxisY(), &z = p.GetAxisZ();
        return L"placement o=" + Point(o.x, o.y, o.z) + L" x=" + Point(x.x, x.y, x.z) + L" y=" +
               Point(y.x, y.y, y.z) + L" z=" + Point(z.x, z.y, z.z);
    }
    std::wstring operator()(const ObjectRef& r) const { return Ref(r); }
    std::wstring operator()(const RefList& list) const
    {
        std::wstring out = L"[";
        for (std::size_t i = 0; i < list.size(); ++i)
            out += (i ? L", " : L"") + Ref(list[i]);
        return out + L"]";
    }
    std::wstring operator()(const NumberList& list) const
    {
        std::wstring out = L"numbers [";
        for (std::size_t i = 0; i < list.size(); ++i)
            out += (i ? L", " : L"") + Number(list[i]);
        return out + L"]";
    }
};

const wchar_t* ExclusionText(PartObject::Exclusion exclusion)
{
    switch (exclusion) {
    case PartObject::Exclusion::inherit:
        return L"inherit";
    case PartObject::Exclusion::included:
        return L"included";
    case PartObject::Exclusion::excluded:
        return L"excluded";
    }
    return L"?";
}

std::wstring IdOf(const PartObject* object)
{
    return object ? std::to_wstring(object->GetObjectId()) : L"none";
}

} // namespace

std::wstring DumpPart(const PartRebuildResult& part)
{
    std::wostringstream out;
    out << L"objects " << part.GetCountObject() << L"\n";
    for (std::size_t i = 0; i < part.GetCountObject(); ++i) {
        const PartObject& o = *part.GetObject(i);
        out << L"  [" << i << L"] id=" << o.GetObjectId() << L" name="
            << Quoted(o.GetId().ToString()) << L" class=" << o.GetKind().className.c_str()
            << L" type=" << o.GetObjType() << L" user=" << Quoted(o.GetFeatureName()) << L" owner="
            << o.GetOwnerId() << L" enabled=" << (o.GetEnabled() ? 1 : 0) << L" exclusion="
            << ExclusionText(o.GetExclusion()) << L" layer=" << o.GetLayer() << L" error="
            << o.GetObjectError();
        for (unsigned warning : o.GetWarnings())
            out << L" warning=" << warning;
        out << L"\n";
        for (const auto& [key, value] : o.GetRecord().GetValues())
            out << L"      " << key.c_str() << L" = " << std::visit(ValueText{}, value) << L"\n";
    }
    out << L"rollback " << IdOf(part.GetRollBackObject()) << L"\n";
    out << L"currentCS " << IdOf(part.GetCurrentCS()) << L"\n";
    const auto& variables = part.GetEquParVar().GetVariables();
    out << L"variables " << variables.size() << L"\n";
    for (const auto& v : variables) {
        out << L"  " << v.name << L" = " << Number(v.value);
        if (!v.expression.empty())
            out << L" expression=" << Quoted(v.expression);
        if (!v.comment.empty())
            out << L" comment=" << Quoted(v.comment);
        if (v.state != EquParVar::Error::none)
            out << L" state=" << static_cast<int>(v.state) << L" error="
                << model::expr::ToString(v.error);
        out << L"\n";
    }
    return out.str();
}

} // namespace model
