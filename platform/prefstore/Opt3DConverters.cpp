#include "prefstore/Opt3DConverters.h"

namespace {
Opt3DConverters::Options& Stored()
{
    static Opt3DConverters::Options options;
    return options;
}
} // namespace

const Opt3DConverters::Options& Opt3DConverters::GetOptions()
{
    return Stored();
}

void Opt3DConverters::SetOptions(const Options& options)
{
    Stored() = options;
}

Opt3DConverters::ConverterTypePPF Opt3DConverters::GetPreference(unsigned convType)
{
    const Options& o = GetOptions();
    switch (convType) {
    case 100:
        return o.ppf100;
    case 101:
        return o.ppf101;
    case 102:
        return o.ppf102;
    case 103:
        return o.ppf103;
    case 104:
        return o.ppf104;
    case 105:
        return o.ppf105;
    case 106:
        return o.ppf106;
    default:
        return Auto;
    }
}

std::wstring Opt3DConverters::GetPPFConverterTypeName(int kind)
{
    switch (kind) {
    case Movane:
        return L"Movane";
    case GeomixPlugin:
        return L"Geomix plug-in";
    case CadEx:
        return L"CadEx";
    case Native:
        return L"Native";
    default:
        return L"Automatic";
    }
}
