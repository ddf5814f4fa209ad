#include "prefstore/FileOpt.h"

namespace {
old::string Join(const old::string& first, const old::string& second, const old::string& separator)
{
    old::string result = first;
    if (!first.empty() && !second.empty())
        result += separator.view();
    result += second.view();
    return result;
}
} // namespace

FileOpt& GetFileOpt()
{
    static FileOpt options;
    return options;
}

old::string GetDefaultFileName(FileNameState mode, const old::string& designation,
                               const old::string& name, const old::string& text1,
                               const old::string& text2)
{
    old::string result;
    switch (mode) {
    case fns_Designation:
        result = designation;
        break;
    case fns_Name:
        result = name;
        break;
    case fns_NameAndDesignation:
        result = Join(name, designation, text1);
        break;
    default:
        result = Join(designation, name, text1);
        break;
    }
    result += text2.view();
    return result;
}
