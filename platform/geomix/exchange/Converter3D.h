#pragma once
// The kernel's converter object. Every converter obtained from GetConverter3D is passed once to
// ReleaseConverter3D.
//
// Partner plug-ins: SetupPPFConverter loads the plug-in library (path in UTF-8), makes its
// plug-in object and sets it up with the start data and the configuration selector; 0 means
// ready, 2 that the library or its entry is missing, anything else is the plug-in's own answer.
// ReleasePPFConverter deletes the plug-in object and unloads the library; it is called once on
// every converter that went through SetupPPFConverter, whatever the result. ReadPPF reads
// through a plug-in that is ready (2 otherwise); an empty file name reads the file the options
// name.
//
// The format writes walk the model document (ModelExchange.h) and write the file the options
// name. Results: 0 written; 3 cancelled through the progress indicator; 4 the model offers no
// body; 5 the options let none of its bodies through; 6 the file cannot be created; 7 writing
// failed, or the format has no writer here (SAT, XT, JT); 8 an existing file could not be
// replaced. A file is only ever there whole: it is written beside its place and renamed.
#include <map>
#include <string>

class IConfigurationSelector;
class IConvertorProperty3D;
class IProgressIndicator;
class ItModelDocument;
class IPartnerPlugin;

class IConverter3D
{
public:
    IConverter3D() = default;
    IConverter3D(const IConverter3D&) = delete;
    IConverter3D& operator=(const IConverter3D&) = delete;
    virtual ~IConverter3D();

    virtual int WriteSAT(IConvertorProperty3D& options, ItModelDocument* document,
                         IProgressIndicator* indicator, void* reserved);
    virtual int WriteIGES(IConvertorProperty3D& options, ItModelDocument* document,
                          IProgressIndicator* indicator, void* reserved);
    virtual int WriteJT(IConvertorProperty3D& options, ItModelDocument* document,
                        IProgressIndicator* indicator, void* reserved);
    virtual int WriteXT(IConvertorProperty3D& options, ItModelDocument* document,
                        IProgressIndicator* indicator, void* reserved);
    // The schema follows the format version (203, 214, 242); the header takes the author and
    // organisation strings.
    virtual int WriteSTEP(IConvertorProperty3D& options, ItModelDocument* document,
                          IProgressIndicator* indicator, void* reserved);
    // Triangulated with the options' sag and angle; ASCII or binary as they say.
    virtual int WriteSTL(IConvertorProperty3D& options, ItModelDocument* document,
                         IProgressIndicator* indicator, void* reserved);
    virtual int WriteVRML(IConvertorProperty3D& options, ItModelDocument* document,
                          IProgressIndicator* indicator, void* reserved);

    virtual int SetupPPFConverter(const std::string& libraryPath,
                                  const std::map<std::wstring, std::wstring>& startData,
                                  IConfigurationSelector* selector);
    virtual void ReleasePPFConverter();
    virtual int ReadPPF(const std::string& fileName, ItModelDocument* document,
                        IConvertorProperty3D& options, IProgressIndicator* indicator);

private:
    void* m_library = nullptr;
    IPartnerPlugin* m_plugin = nullptr;
    int m_setupResult = 2;
};

IConverter3D* GetConverter3D();

namespace geomix {
// The kernel's own format (OCCT's BRep) at the given path; results as the format writes.
int ExportIntoFile(ItModelDocument* document, const std::string& path,
                   IConvertorProperty3D& options, IProgressIndicator* indicator);
} // namespace geomix
void ReleaseConverter3D(IConverter3D* converter);
