#include "filedialogs/OpenSaveFilters.h"

#include <map>

namespace {
struct FilterText
{
    const wchar_t* text;
    const wchar_t* extension;
};

const std::map<OpenSaveFilters, FilterText>& Filters()
{
    static const std::map<OpenSaveFilters, FilterText> filters{
        {3, {L"Parts (*.vxp)\n*.vxp\n", L"vxp"}},
        {5, {L"3D documents (*.vxp;*.vxa)\n*.vxp;*.vxa\n", L"vxp"}},
        {17, {L"IGES (*.igs;*.iges)\n*.igs;*.iges\n", L"igs"}},
        {32, {L"ACIS (*.sat)\n*.sat\n", L"sat"}},
        {35, {L"STL (*.stl)\n*.stl\n", L"stl"}},
        {36, {L"VRML (*.wrl)\n*.wrl\n", L"wrl"}},
        {41,
         {L"XT (*.x_t;*.x_b;*.xmt_txt;*.xmt_bin;*.xmp_txt;*.xmp_bin)\n"
          L"*.x_t;*.x_b;*.xmt_txt;*.xmt_bin;*.xmp_txt;*.xmp_bin\n",
          L"x_t"}},
        {42, {L"STEP (*.stp;*.step)\n*.stp;*.step\n", L"stp"}},
        {64, {L"STEP AP203 (*.stp;*.step)\n*.stp;*.step\n", L"stp"}},
        {99, {L"Geomix (*.geomix)\n*.geomix\n", L"geomix"}},
        {100, {L"STEP AP214 (*.stp;*.step)\n*.stp;*.step\n", L"stp"}},
        {114, {L"STEP AP242 (*.stp;*.step)\n*.stp;*.step\n", L"stp"}},
        {115, {L"JT (*.jt)\n*.jt\n", L"jt"}},
        {141, {L"Partner parts (*.prt)\n*.prt\n", L"prt"}},
        {142, {L"Partner numbered versions (*.prt.*;*.asm.*)\n*.prt.*;*.asm.*\n", L"prt"}},
        {143,
         {L"Partner parts and assemblies (*.sldprt;*.sldasm)\n*.sldprt;*.sldasm\n", L"sldprt"}},
        {144, {L"Partner parts and assemblies (*.ipt;*.iam)\n*.ipt;*.iam\n", L"ipt"}},
        {145,
         {L"Partner parts and products (*.CATPart;*.CATProduct)\n*.CATPart;*.CATProduct\n",
          L"CATPart"}},
        {146,
         {L"Partner parts, assemblies and sheets (*.par;*.asm;*.psm)\n*.par;*.asm;*.psm\n",
          L"par"}},
        {147, {L"3D XML (*.3dxml)\n*.3dxml\n", L"3dxml"}},
        {148, {L"3D documents and exchange formats\n*.vxp;*.vxa;*.stp;*.step;*.igs;*.iges\n", L""}},
        {149, {L"Wavefront OBJ (*.obj)\n*.obj\n", L"obj"}},
        {150, {L"3D documents, exchange and partner formats (kernel plug-in)\n*.*\n", L""}},
        {126, {L"3D documents, exchange and partner formats (vendor SDK)\n*.*\n", L""}},
    };
    return filters;
}
} // namespace

std::wstring GetTextFileFilter(OpenSaveFilters filter)
{
    const auto found = Filters().find(filter);
    return found == Filters().end() ? std::wstring() : found->second.text;
}

std::wstring GetTextFileExtension(OpenSaveFilters filter)
{
    const auto found = Filters().find(filter);
    return found == Filters().end() ? std::wstring() : found->second.extension;
}

std::wstring MakeFilterFromString(const std::wstring& text)
{
    std::wstring result = text;
    for (wchar_t& c : result)
        if (c == L'\n')
            c = L'|';
    return result;
}
