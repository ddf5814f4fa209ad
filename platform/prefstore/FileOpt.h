#pragma once
// The host's file options: how a default file name is made from a product's designation and
// name, with two texts of the user's (a separator and a suffix).
#include "basekit/OldString.h"

enum FileNameState : int {
    fns_Fixed = 0,              // a fixed text, no product data
    fns_Designation = 1,        // the designation
    fns_Name = 2,               // the name
    fns_DesignationAndName = 3, // designation, separator, name
    fns_NameAndDesignation = 4  // name, separator, designation
};

struct FileOpt
{
    FileNameState fileNameState = fns_DesignationAndName;
    old::string separator = L" ";
    old::string suffix;
};

FileOpt& GetFileOpt();

// The host's rule for a default file name: the parts the mode names, joined by the separator
// (text1) where both are there, then the suffix (text2).
old::string GetDefaultFileName(FileNameState mode, const old::string& designation,
                               const old::string& name, const old::string& text1,
                               const old::string& text2);
