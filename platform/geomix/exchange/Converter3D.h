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
void ReleaseConverter3D(IConverter3D* converter);
