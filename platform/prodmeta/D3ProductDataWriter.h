#pragma once
// Product metadata as canonical text, and back. The text is what undo snapshots keep, so the
// same metadata always gives the same text (objects by key, properties by name):
//
//   metadata "<name>"
//   object <key>
//     kind <n>                      (when given)
//     material-as-name              (when set)
//     sp-used <style>               (each style, ascending)
//     part <0|1> ["<revealed from>"] (a product part: counted, and its text attribute)
//     "<property>" = "<value>"
//     item "<name>"                 (each item, in order, with its value below)
//       "<property>" = "<value>"
//   end
//
// Quoted texts escape '"', '\' and line feeds with a backslash.
#include <iosfwd>
#include <string>

#include "prodmeta/IfMetaProductData.h"

class D3ProductDataWriter
{
public:
    void Write(const IfMetaProductData& data, const std::wstring& name, std::wostream& out) const;
};

// Reads what D3ProductDataWriter wrote. The metadata is replaced only when the whole text reads;
// otherwise it is left as it was, the answer is false and `messages` says what was wrong.
bool ReadMetaProductData(IfMetaProductData& data, std::wistream& in, std::wstring& messages);
