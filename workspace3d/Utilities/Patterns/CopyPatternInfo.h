#pragma once
// One prototype of every pattern class with the class's default parameters, and what the editor
// needs about the class: the command that creates it, its context menus and its object type.
// Made on first use, kept until the library unloads.
#include <cstdint>
#include <memory>

#include "partmodel3d/CopyPattern.h"

class IfSomething;

struct CopyPatternInfo
{
    std::uint16_t key = 0; // folded from the class name: the image key of the object type
    std::unique_ptr<CopyPattern> prototype;
    std::uint32_t commandId = 0;
    std::uint32_t popupMenuId = 0;
    std::uint32_t altPopupMenuId = 0;
    std::uint32_t objectTypeId = 0;
};

struct CopyPatternTypeInfo
{
    std::uint32_t commandId = 0;
    std::uint32_t popupMenuId = 0;
    std::uint32_t altPopupMenuId = 0;
    std::uint32_t objectTypeId = 0;
};

// The 16-bit key of a class name: its length, xor its little-endian 16-bit words, xor a last
// odd byte. Not unique: lookups of a class go by its exact name.
std::uint16_t PatternClassKey(const std::string& className);

// The prototype of the command's class; null for a command without one.
const CopyPattern* GetPattern(unsigned commandId);
// The prototype of the pattern's class; null for null or a class without one.
const CopyPattern* GetPattern(const CopyPattern* pattern);
// Keeps nothing: new patterns always start from the class defaults.
int SetPattern(const CopyPattern* pattern);

bool GetPatternTypeInfo(const IfSomething* object, CopyPatternTypeInfo& out);
std::uint16_t GetPatternKeyOfObject(const IfSomething* object);
bool FindPatternInfoByObjectType(std::uint32_t objectType, CopyPatternTypeInfo& out);
std::uint16_t GetPatternKeyByObjectType(std::uint32_t objectType);

const CopyPatternInfo* FindPatternInfoByKey(std::uint16_t key);
const CopyPatternInfo* FindPatternInfoByCommand(std::uint32_t commandId);
