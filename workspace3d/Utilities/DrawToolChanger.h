#pragma once
// Makes a drawing tool the UI thread's current one for as long as it lives, then gives the
// current tool back (none when there was none). A tool already current is left as it is, and so
// is the current tool at the end when it is the remembered one again.
#include "partmodel3d/SequencingOfActions.h"

class D3Draw;

class DrawToolChanger final : public ISequencingOfActions
{
public:
    explicit DrawToolChanger(D3Draw& tool);
    ~DrawToolChanger() override;
    DrawToolChanger(const DrawToolChanger&) = delete;
    DrawToolChanger& operator=(const DrawToolChanger&) = delete;

private:
    D3Draw* m_previous;
};
