#pragma once
// Patterns of the model (copies of features, bodies, components or faces by mesh, circle,
// curve, mirror, sketch points or table): each of a class named as the model names it, with the
// class's default parameters until a command sets its own. An owner of a pattern answers
// IfCopyPatternOwner.
#include <string>

#include "basekit/IfSomething.h"

class CopyPattern
{
public:
    explicit CopyPattern(std::string className) : m_className(std::move(className)) {}
    virtual ~CopyPattern() = default;

    // The run-time class name (MeshPattern, CircularArrayBody, ...).
    const std::string& GetClassName() const { return m_className; }

private:
    std::string m_className;
};

class IfCopyPatternOwner : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 2067;
    // Null when the owner has no pattern.
    virtual const CopyPattern* GetCopyPattern() const = 0;
};
