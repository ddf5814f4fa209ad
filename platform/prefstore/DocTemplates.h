#pragma once
// The application's document templates: per 3D document type (part, assembly, technological
// assembly), the file that new documents of that type are made from; empty for none (a new
// document then starts with the system objects only). In memory only; none at start.
#include <string>

struct DocTemplates
{
    std::wstring part;
    std::wstring assembly;
    std::wstring technologicalAssembly;
};

DocTemplates& GetDocTemplates();
