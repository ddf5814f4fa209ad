#include "wiremodel3d/Curves/CurveLaws.h"

#include "datummodel3d/BuildErrors.h"
#include "datummodel3d/DatumFacet.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "partmodel3d/DocParamVariables.h"
#include "partmodel3d/Expression.h"
#include "partmodel3d/PartObject.h"

#include <algorithm>
#include <cmath>

void ConstLaw::Write(ParamRecord& record, const std::string& prefix) const
{
    ClearPrefix(record, prefix);
    record.Set(prefix + "kind", static_cast<std::int64_t>(GetKind()));
    record.Set(prefix + "value", value);
}

void LineLaw::Write(ParamRecord& record, const std::string& prefix) const
{
    ClearPrefix(record, prefix);
    record.Set(prefix + "kind", static_cast<std::int64_t>(GetKind()));
    record.Set(prefix + "start", start);
    record.Set(prefix + "end", end);
}

void UserAnaliticLaw::Write(ParamRecord& record, const std::string& prefix) const
{
    ClearPrefix(record, prefix);
    record.Set(prefix + "kind", static_cast<std::int64_t>(GetKind()));
    record.Set(prefix + "expression", expression);
    record.Set(prefix + "parameter", parameter);
    record.Set(prefix + "from", from);
    record.Set(prefix + "to", to);
}

bool UserAnaliticLaw::At(double s, double& result) const
{
    const double p = from + (to - from) * s;
    const model::expr::Result r =
        model::expr::Evaluate(expression, [&](std::wstring_view name) -> std::optional<double> {
            if (name == parameter)
                return p;
            const EquParVar::Variable* v = variables ? variables->Find(name) : nullptr;
            return v ? std::optional<double>(v->value) : std::nullopt;
        });
    result = r.value;
    return r.ok() && std::isfinite(r.value);
}

namespace model::curve {

std::string LawPrefix(std::size_t coord)
{
    return "law" + std::to_string(coord) + ".";
}

namespace {

std::string VariableKey(std::size_t index, const char* field)
{
    return "variable" + std::to_string(index) + "." + field;
}

} // namespace

bool ReadVariables(const ParamRecord& record, EquParVar& variables)
{
    variables.Clear();
    for (std::size_t i = 0;; ++i) {
        const auto* name = record.GetAs<std::wstring>(VariableKey(i, "name"));
        const auto* expression = record.GetAs<std::wstring>(VariableKey(i, "expression"));
        if (!name || !expression)
            break;
        if (variables.AddExpression(*name, *expression) != EquParVar::Error::none)
            return false;
    }
    return variables.Recalculate();
}

unsigned ReadLaw(const ParamRecord& record, std::size_t coord, std::unique_ptr<Law>& law)
{
    law.reset();
    const std::string prefix = LawPrefix(coord);
    const double* t1 = record.GetAs<double>("t1");
    const double* t2 = record.GetAs<double>("t2");
    const auto number = [&](const std::string& key, double& into, const double* otherwise) {
        const double* v = record.GetAs<double>(key);
        if (!v)
            v = otherwise;
        if (!v)
            return builderr::NotDefined;
        into = *v;
        return std::isfinite(*v) ? builderr::None : builderr::NotFinite;
    };
    const auto* kind = record.GetAs<std::int64_t>(prefix + "kind");
    if (!kind) {
        const auto* old =
            record.GetAs<std::wstring>(coord == 0 ? "lawX" : coord == 1 ? "lawY" : "lawZ");
        if (!old)
            return builderr::NotDefined;
        auto analytic = std::make_unique<UserAnaliticLaw>();
        analytic->expression = *old;
        if (const unsigned code = number("t1", analytic->from, nullptr))
            return code;
        if (const unsigned code = number("t2", analytic->to, nullptr))
            return code;
        law = std::move(analytic);
        return builderr::None;
    }
    switch (*kind) {
    case Law::constant: {
        auto constant = std::make_unique<ConstLaw>();
        if (const unsigned code = number(prefix + "value", constant->value, nullptr))
            return code;
        law = std::move(constant);
        return builderr::None;
    }
    case Law::line:
    case Law::cube: {
        std::unique_ptr<LineLaw> line = *kind == Law::cube ? std::make_unique<CubeLaw>()
                                                           : std::make_unique<LineLaw>();
        if (const unsigned code = number(prefix + "start", line->start, nullptr))
            return code;
        if (const unsigned code = number(prefix + "end", line->end, nullptr))
            return code;
        law = std::move(line);
        return builderr::None;
    }
    case Law::analytic: {
        auto analytic = std::make_unique<UserAnaliticLaw>();
        const auto* expression = record.GetAs<std::wstring>(prefix + "expression");
        if (!expression)
            return builderr::NotDefined;
        analytic->expression = *expression;
        if (const auto* parameter = record.GetAs<std::wstring>(prefix + "parameter"))
            analytic->parameter = *parameter;
        if (const unsigned code = number(prefix + "from", analytic->from, t1))
            return code;
        if (const unsigned code = number(prefix + "to", analytic->to, t2))
            return code;
        auto variables = std::make_shared<EquParVar>();
        if (!ReadVariables(record, *variables))
            return builderr::LawFailed;
        analytic->variables = std::move(variables);
        law = std::move(analytic);
        return builderr::None;
    }
    default:
        return builderr::BadRecord;
    }
}

namespace {

class CurveByLawFacet final : public datum::DatumFacet<IfCurveByLaw>
{
public:
    using DatumFacet::DatumFacet;

    MbeLocalSystemType3D GetSystemType() const override
    {
        const auto* type = Record().GetAs<std::int64_t>("systemType");
        return static_cast<MbeLocalSystemType3D>(type ? *type : 0);
    }
    bool SetSystemType(std::int64_t type) override
    {
        if (type < 0 || type > 2)
            return false;
        ParamRecord record = Record();
        record.Set("systemType", type);
        Owner().SetRecord(std::move(record));
        return true;
    }
    std::unique_ptr<Law> GetLaw(ECoordLaw coord) const override
    {
        std::unique_ptr<Law> law;
        ReadLaw(Record(), coord, law);
        return law;
    }
    void SetLaw(ECoordLaw coord, const Law& law) override
    {
        ParamRecord record = Record();
        law.Write(record, LawPrefix(coord));
        Owner().SetRecord(std::move(record));
    }

    void LinkIntervals(std::vector<ECoordLaw>& coords, bool apply) override
    {
        std::unique_ptr<UserAnaliticLaw> laws[3];
        for (std::size_t i = 0; i < 3; ++i)
            if (std::unique_ptr<Law> law = GetLaw(static_cast<ECoordLaw>(i));
                law && law->GetKind() == Law::analytic)
                laws[i].reset(static_cast<UserAnaliticLaw*>(law.release()));
        const auto linked = [&](std::size_t a, std::size_t b) {
            return a != b && laws[a] && laws[b] && laws[a]->parameter == laws[b]->parameter;
        };
        std::vector<ECoordLaw> result;
        if (!apply) {
            for (std::size_t i = 0; i < 3; ++i)
                for (std::size_t j = 0; j < i; ++j)
                    if (linked(i, j)) {
                        result.push_back(static_cast<ECoordLaw>(i));
                        break;
                    }
            coords = std::move(result);
            return;
        }
        ParamRecord record = Record();
        for (const ECoordLaw from : coords)
            for (std::size_t i = 0; i < 3; ++i) {
                if (from > cl_Third || !linked(from, i) ||
                    std::find(coords.begin(), coords.end(), i) != coords.end())
                    continue;
                if (laws[i]->from == laws[from]->from && laws[i]->to == laws[from]->to)
                    continue;
                laws[i]->from = laws[from]->from;
                laws[i]->to = laws[from]->to;
                laws[i]->Write(record, LawPrefix(i));
                if (std::find(result.begin(), result.end(), i) == result.end())
                    result.push_back(static_cast<ECoordLaw>(i));
            }
        if (!result.empty())
            Owner().SetRecord(std::move(record));
        coords = std::move(result);
    }

    std::optional<IFC_Array<IfParVariable>> GetVariables() const override
    {
        EquParVar variables;
        ReadVariables(Record(), variables); // one that fails shows with its last value
        return GetParVariables(variables);
    }
    bool SetVariable(const std::wstring& name, const std::wstring& expression) override
    {
        for (std::size_t i = 0; i < 3; ++i)
            if (const std::unique_ptr<Law> law = GetLaw(static_cast<ECoordLaw>(i));
                law && law->GetKind() == Law::analytic &&
                static_cast<const UserAnaliticLaw&>(*law).parameter == name)
                return false;
        ParamRecord record = Record();
        std::size_t index = 0;
        while (const auto* kept = record.GetAs<std::wstring>(VariableKey(index, "name"))) {
            if (*kept == name)
                break;
            ++index;
        }
        record.Set(VariableKey(index, "name"), name);
        record.Set(VariableKey(index, "expression"), expression);
        EquParVar check;
        if (!ReadVariables(record, check))
            return false;
        Owner().SetRecord(std::move(record));
        return true;
    }
    bool RemoveVariable(const std::wstring& name) override
    {
        std::vector<std::pair<std::wstring, std::wstring>> kept;
        bool found = false;
        for (std::size_t i = 0;; ++i) {
            const auto* n = Record().GetAs<std::wstring>(VariableKey(i, "name"));
            const auto* e = Record().GetAs<std::wstring>(VariableKey(i, "expression"));
            if (!n || !e)
                break;
            if (*n == name)
                found = true;
            else
                kept.emplace_back(*n, *e);
        }
        if (!found)
            return false;
        ParamRecord record = Record();
        ClearPrefixes(record);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            record.Set(VariableKey(i, "name"), kept[i].first);
            record.Set(VariableKey(i, "expression"), kept[i].second);
        }
        EquParVar check;
        if (!ReadVariables(record, check))
            return false; // another variable names it
        Owner().SetRecord(std::move(record));
        return true;
    }

private:
    const ParamRecord& Record() const { return Owner().GetRecord(); }
    static void ClearPrefixes(ParamRecord& record)
    {
        for (std::size_t i = 0; record.Has(VariableKey(i, "name")); ++i)
            ClearPrefix(record, "variable" + std::to_string(i) + ".");
    }
};

} // namespace

InterfaceRow CurveByLawRow()
{
    return {iid::IfCurveByLaw,
            [](PartObject& o) { return std::make_unique<CurveByLawFacet>(o); }};
}

} // namespace model::curve
