#pragma once
// The holder of the parameter object that the sub-processes of one tab hand to each other.
// Setting a different parameter frees the one held; setting null only forgets it (the running
// sub-process owns it then). Destroying the holder frees what it still holds.
#include <memory>

class IfSomething;

class AbsParamWraper
{
public:
    virtual ~AbsParamWraper() = default;
    virtual void SetParam(void* param) = 0;
    virtual void* GetParam() const = 0;
    // A reference object for the held parameter.
    virtual void SetRefObject(IfSomething* object) = 0;
};

template <class T>
class ParamWraperWOSetRef : public AbsParamWraper
{
public:
    ~ParamWraperWOSetRef() override { delete m_param; }
    void SetParam(void* param) override
    {
        T* typed = static_cast<T*>(param);
        if (typed && typed != m_param)
            delete m_param;
        m_param = typed;
    }
    void* GetParam() const override { return m_param; }
    void SetRefObject(IfSomething*) override {}

protected:
    T* m_param = nullptr;
};

// Forwards reference objects to the held parameter (T::SetRefObject).
template <class T>
class ParamWraper final : public ParamWraperWOSetRef<T>
{
public:
    void SetRefObject(IfSomething* object) override
    {
        if (this->m_param)
            this->m_param->SetRefObject(object);
    }
};
