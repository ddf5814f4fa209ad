#pragma once
// The common ground of the construction records of datums (planes, axes): a method ("type"),
// the method's elements as references by index ("ref0", "ref1", "ref2") and its values under
// keys of their own. A record is a view of its object's record (bound) or of one of its own.
#include "datummodel3d/RecordBinding.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/ParamRecord.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

class PartObject;

namespace model::datum {

class DatumRecord
{
public:
    static constexpr std::size_t maxRefs = 3;

    virtual ~DatumRecord() = default;

    std::int64_t GetTypeValue() const { return m_type; }
    void ClearReferences();
    // The element at the index with its component; empty when free or no longer in the model.
    CompTrObject<IfSomething> GetReference(std::size_t index) const;
    const ObjectRef* GetRef(std::size_t index) const;
    // An entry without object frees the place; false when the object cannot be named.
    bool SetReference(std::size_t index, const CompTrObject<IfSomething>& object);
    void SetRef(std::size_t index, const ObjectRef* ref);
    std::size_t GetDefinedCount() const;
    // Whether the object is one of the elements.
    bool IsReference(const CompTrObject<IfSomething>& object) const;

    // "type", the references and the values of the record's own keys.
    ParamRecord GetValues() const;
    // Takes the references and values of `values` (as GetValues gives them) in place of its
    // own; the method stays.
    void LoadValues(const ParamRecord& values);
    void SetOwner(const IfComponent* owner) { m_binding.SetOwner(owner); }
    const IfComponent* GetOwner() const { return m_binding.Owner(); }

    // Every key a datum record may keep: a method switch replaces them all.
    static void RemoveKeys(ParamRecord& record);

protected:
    DatumRecord(std::int64_t type, PartObject* object);
    double GetNumber(const char* key) const;
    void SetNumber(const char* key, double value);
    bool GetFlag(const char* key) const;
    // The flag, or `fallback` when the record has none.
    bool GetValue(const char* key, bool fallback) const;
    void SetFlag(const char* key, bool value);
    std::int64_t GetInteger(const char* key) const;
    void SetInteger(const char* key, std::int64_t value);

private:
    std::int64_t m_type;
    RecordBinding m_binding;
};

} // namespace model::datum
