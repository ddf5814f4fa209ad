#pragma once
// The laws of a curve by law and its interface IfCurveByLaw (2236): the coordinate system (0
// Cartesian, 1 cylindrical, 2 spherical: MbeLocalSystemType3D) and the law of each coordinate,
// kept in the record as LawCurveKind.cpp reads them ("law<i>." and "systemType"). A coordinate
// kept in the older form (an expression "lawX", "lawY" or "lawZ" of t) reads as the expression
// law of t over the curve's range. The curve's own variables are "variable<i>.name" and
// "variable<i>.expression" (i from 0, in order).
#include "basekit/IFC_Array.h"
#include "basekit/IfSomething.h"
#include "partmodel3d/EquParVar.h"
#include "partmodel3d/IfParVariable.h"
#include "partmodel3d/KindInfo.h"
#include "partmodel3d/ParamRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace iid {
inline constexpr unsigned IfCurveByLaw = 2236;
} // namespace iid

enum MbeLocalSystemType3D : std::int64_t { ls_CartesSystem = 0, ls_CylindricSystem = 1,
                                           ls_SphericalSystem = 2 };

class Law
{
public:
    enum Kind : std::int64_t { constant = 0, line = 1, cube = 2, analytic = 3 };
    virtual ~Law() = default;
    virtual Kind GetKind() const = 0;
    virtual std::unique_ptr<Law> Clone() const = 0;
    // Writes the law under the prefix ("law<i>."), replacing what was there.
    virtual void Write(ParamRecord& record, const std::string& prefix) const = 0;
    // The value at the share s of the curve's range (0 at its start, 1 at its end); false where
    // it has none.
    virtual bool At(double s, double& value) const = 0;
};

class ConstLaw final : public Law
{
public:
    explicit ConstLaw(double value = 0.0) : value(value) {}
    Kind GetKind() const override { return constant; }
    std::unique_ptr<Law> Clone() const override { return std::make_unique<ConstLaw>(*this); }
    void Write(ParamRecord& record, const std::string& prefix) const override;
    bool At(double, double& result) const override { return result = value, true; }
    double value;
};

// From `start` to `end` along the curve's range: evenly (LineLaw), or without slope at either
// end (CubeLaw).
class LineLaw : public Law
{
public:
    LineLaw(double start = 0.0, double end = 0.0) : start(start), end(end) {}
    Kind GetKind() const override { return line; }
    std::unique_ptr<Law> Clone() const override { return std::make_unique<LineLaw>(*this); }
    void Write(ParamRecord& record, const std::string& prefix) const override;
    bool At(double s, double& result) const override
    {
        return result = start + (end - start) * s, true;
    }
    double start, end;
};

class CubeLaw final : public LineLaw
{
public:
    using LineLaw::LineLaw;
    Kind GetKind() const override { return cube; }
    std::unique_ptr<Law> Clone() const override { return std::make_unique<CubeLaw>(*this); }
    bool At(double s, double& result) const override
    {
        return result = start + (end - start) * s * s * (3.0 - 2.0 * s), true;
    }
};

// An expression of its parameter, running from `from` to `to` along the curve's range.
class UserAnaliticLaw final : public Law
{
public:
    Kind GetKind() const override { return analytic; }
    std::unique_ptr<Law> Clone() const override
    {
        return std::make_unique<UserAnaliticLaw>(*this);
    }
    void Write(ParamRecord& record, const std::string& prefix) const override;
    // The expression in the language of the part's variables (angles in degrees).
    bool At(double s, double& result) const override;
    std::wstring expression, parameter = L"t";
    double from = 0.0, to = 1.0;
    // The curve's own variables the expression may name besides its parameter.
    std::shared_ptr<const EquParVar> variables;
};

class IfCurveByLaw : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfCurveByLaw;
    enum ECoordLaw : std::size_t { cl_First = 0, cl_Second = 1, cl_Third = 2 };

    virtual MbeLocalSystemType3D GetSystemType() const = 0;
    // False for a type outside 0 to 2.
    virtual bool SetSystemType(std::int64_t type) = 0;
    // A copy of the law of the coordinate; null when it has none.
    virtual std::unique_ptr<Law> GetLaw(ECoordLaw coord) const = 0;
    virtual void SetLaw(ECoordLaw coord, const Law& law) = 0;
    // Expression laws of one parameter name run over one interval of it: the first such
    // coordinate gives it, the later ones follow. Without `apply`, `coords` becomes the
    // coordinates whose interval follows another's; with it, the coordinates in `coords` just
    // changed give their interval to the others of their parameter, and `coords` becomes the
    // coordinates that changed by it (empty when none did).
    virtual void LinkIntervals(std::vector<ECoordLaw>& coords, bool apply) = 0;
    // The curve's own variables, rows of its variables grid: each a value or an expression over
    // the ones before it, which the expression laws may name. Taken now, in order; none when
    // they cannot be read. Setting adds a variable or gives it a new definition; false for a
    // bad name, the laws' parameter name or a definition that does not evaluate.
    virtual std::optional<IFC_Array<IfParVariable>> GetVariables() const = 0;
    virtual bool SetVariable(const std::wstring& name, const std::wstring& expression) = 0;
    virtual bool RemoveVariable(const std::wstring& name) = 0;
};

namespace model::curve {

std::string LawPrefix(std::size_t coord);
// The law of coordinate `coord` as the record keeps it: builderr::None, NotDefined for a law or
// value missing, NotFinite for a value not finite, BadRecord for an unknown kind.
// An expression law takes the curve's variables (LawFailed for variables that do not evaluate).
unsigned ReadLaw(const ParamRecord& record, std::size_t coord, std::unique_ptr<Law>& law);
// The curve's variables as the record keeps them, evaluated; false when one does not evaluate.
bool ReadVariables(const ParamRecord& record, EquParVar& variables);
InterfaceRow CurveByLawRow();

} // namespace model::curve
