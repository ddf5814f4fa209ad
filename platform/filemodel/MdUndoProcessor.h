#pragma once
// The undo processor of the host's 2D document editors. A 3D document editor records its
// changes in its own undo manager and runs no 2D undo: the processor it hands to the 2D
// framework never has an undo or a redo in progress.
#include "filemodel/BaseUndoProcessor.h"

class MdUndoProcessor final : public BaseUndoProcessor
{
public:
    MdUndoProcessor() = default;
    ~MdUndoProcessor() = default;
};
