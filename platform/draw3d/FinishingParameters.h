#pragma once
// One finishing entry laid over a colour (a texture set is one kind). Entries are counted and
// shared: every colour copied from another holds the same entries. Kinds derive from this base
// and compare their own parameters; entries of different kinds are never equal.
#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include <typeinfo>

class FinishingParameters
    : public boost::intrusive_ref_counter<FinishingParameters, boost::thread_safe_counter>
{
public:
    virtual ~FinishingParameters() = default;

    // The base carries no parameters, so two plain entries finish a face alike.
    virtual bool operator==(const FinishingParameters& other) const
    {
        return typeid(*this) == typeid(other);
    }
};
