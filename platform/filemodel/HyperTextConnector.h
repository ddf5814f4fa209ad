#pragma once
// What connects a document to hypertext (links from its objects to other documents and
// places). Which kinds of connector a document may have is the document kind's business; no
// document here has one yet (VexlorDocument::GetHyperTextConnector).
class HyperTextConnector
{
public:
    HyperTextConnector(const HyperTextConnector&) = delete;
    HyperTextConnector& operator=(const HyperTextConnector&) = delete;
    virtual ~HyperTextConnector() = default;

protected:
    HyperTextConnector() = default;
};
