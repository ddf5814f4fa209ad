#pragma once
// The reader of a document's content. Beyond what every reader does, it remembers the first
// part-object kind it could not find, so that the failure can name the library that is
// missing.
#include <string>

#include "geomix/Reader.h"

class PartReadingContext : public reader
{
public:
    using reader::reader;

    const std::string& GetMissingKind() const { return m_missingKind; }
    void NoteMissingKind(const std::string& className)
    {
        if (m_missingKind.empty())
            m_missingKind = className;
    }

private:
    std::string m_missingKind;
};
