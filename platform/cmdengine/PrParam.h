#pragma once
// A panel parameter of a process: its id, its state (PrePState, set by the state table on every
// state entry) and a value that callers read and write through untyped pointers of the type the
// parameter documents. The process that holds a parameter is its owner.
#include "cmdengine/PrTypes.h"

class PrProcess;

class PrParam
{
public:
    explicit PrParam(unsigned id) : m_id(id) {}
    PrParam(const PrParam&) = delete;
    PrParam& operator=(const PrParam&) = delete;
    virtual ~PrParam() = default;

    unsigned GetId() const { return m_id; }
    PrePState GetState() const { return m_state; }
    virtual void SetState(PrePState state) { m_state = state; }

    // Reads the value into `value`; false when the parameter has none of that kind.
    virtual bool GetParamValue(void* value) const;
    // Writes the value; false when the parameter refuses it.
    virtual bool UpdateParamValue(const void* value);
    // The number of expression controls the parameter shows (0: none).
    virtual unsigned GetExpressionControlsCount() const { return 0; }

    // The user finished with this parameter: the owner moves on by its jump 0.
    bool LtSetNextState();

    PrProcess* GetOwner() const { return m_owner; }
    void SetOwner(PrProcess* owner) { m_owner = owner; }

private:
    unsigned m_id;
    PrePState m_state = prePlain;
    PrProcess* m_owner = nullptr;
};
