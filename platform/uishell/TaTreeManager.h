#pragma once
// The model trees of one document's frame, as far as the editors ask them for work: each request
// is recorded in order (trees are drawn by the host; tests read what was asked). UI thread only.
#include <vector>

class IfFeature;

class TaTreeManager
{
public:
    struct Request
    {
        enum Kind {
            synchronize, // the whole tree again from the model
            refresh,     // repaint the items
            updateItems, // the items' texts and icons again
            goTo,        // select the feature's item and show it
            updateOwner, // the feature moved under another owner
        };
        Kind kind;
        const IfFeature* feature = nullptr;
        const IfFeature* owner = nullptr;

        bool operator==(const Request&) const = default;
    };

    void Synchronize() { m_requests.push_back({Request::synchronize}); }
    void Refresh() { m_requests.push_back({Request::refresh}); }
    void UpdateItems() { m_requests.push_back({Request::updateItems}); }
    void GoTo(const IfFeature& feature) { m_requests.push_back({Request::goTo, &feature}); }
    void UpdateOwner(const IfFeature& feature, const IfFeature& owner)
    {
        m_requests.push_back({Request::updateOwner, &feature, &owner});
    }

    const std::vector<Request>& GetRequests() const { return m_requests; }
    void ClearRequests() { m_requests.clear(); }

private:
    std::vector<Request> m_requests;
};
