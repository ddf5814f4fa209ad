#include "StepAssemblyFile.h"

#include "AssemblyLayout.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <vector>

std::string AssemblyStepFile(std::size_t instances)
{
    static std::map<std::size_t, std::string> made;
    if (auto found = made.find(instances); found != made.end())
        return found->second;
    const std::string path =
        (std::filesystem::temp_directory_path() /
         ("vx_step_import_" + std::to_string(getpid()) + "_" + std::to_string(instances) + ".stp"))
            .string();
    Handle(TDocStd_Document) document = new TDocStd_Document("MDTV-XCAF");
    XCAFApp_Application::GetApplication()->InitDocument(document);
    const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
    std::vector<TDF_Label> parts;
    for (std::size_t p = 0; p < AssemblyLayout::parts; ++p) {
        const double size = AssemblyLayout::PartSize(p);
        parts.push_back(shapes->AddShape(BRepPrimAPI_MakeBox(size, size, size).Shape(), false));
        TDataStd_Name::Set(parts.back(), ("Part" + std::to_string(p)).c_str());
    }
    const TDF_Label top = shapes->NewShape();
    TDataStd_Name::Set(top, "Row");
    for (std::size_t i = 0; i < instances; ++i) {
        gp_Trsf at;
        at.SetTranslation(gp_Vec(AssemblyLayout::OffsetX(i), 0, 0));
        shapes->AddComponent(top, parts[AssemblyLayout::PartOf(i)], TopLoc_Location(at));
    }
    shapes->UpdateAssemblies();
    STEPCAFControl_Writer writer;
    writer.Transfer(document);
    writer.Write(path.c_str());
    // Removed when the program ends.
    static struct Cleanup
    {
        ~Cleanup()
        {
            for (const auto& [count, file] : made) {
                std::error_code error;
                std::filesystem::remove(file, error);
            }
        }
    } cleanup;
    made.emplace(instances, path);
    return path;
}
