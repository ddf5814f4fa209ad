#pragma once
// What a converter tells its progress indicator about the stage it is in: a text of its own or
// the number of a stage, which the caller turns into a caption (a visitor over the forms).
#include <cstdint>
#include <string>
#include <variant>

// Stages of reading and writing exchange files.
enum class MbeProgBarId_Converters : std::int32_t {
    parseData = 20,
    createObjects = 21,
    processSurfaces = 22,
    createModel = 24,
    writeModel = 25
};

// Stages of making surfaces through points.
enum class MbeProgBarId_PointsSurface : std::int32_t {
    solveLinearEquationsSystem = 9,
    buildSurfaceByPointsMesh = 11,
    buildPointsCloudMesh = 12,
    triangleFaces = 13,
    trianglesShell = 15,
    surfaceData = 16,
    checkSurface = 17
};

class StrVisitor
{
public:
    virtual ~StrVisitor() = default;
    virtual void Visit(const wchar_t* text) = 0;
    virtual void Visit(MbeProgBarId_Converters stage) = 0;
    virtual void Visit(MbeProgBarId_PointsSurface stage) = 0;
};

// A progress text in one of its forms.
class IStrData
{
public:
    using Form = std::variant<std::wstring, MbeProgBarId_Converters, MbeProgBarId_PointsSurface>;

    explicit IStrData(Form form) : m_form(std::move(form)) {}
    void Accept(StrVisitor& visitor) const
    {
        if (const auto* text = std::get_if<std::wstring>(&m_form))
            visitor.Visit(text->c_str());
        else if (const auto* stage = std::get_if<MbeProgBarId_Converters>(&m_form))
            visitor.Visit(*stage);
        else
            visitor.Visit(std::get<MbeProgBarId_PointsSurface>(m_form));
    }

private:
    Form m_form;
};
