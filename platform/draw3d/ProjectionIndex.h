#pragma once
// Which stored projection a view shows: a standard orientation (0 to 7, in the order of the
// orientation commands; 6 the isometry), the unfold projection of sheet metal (8), a user
// projection (9) with its index in the document's list, or none (-1).
class ProjectionIndex
{
public:
    enum EStdProjection {
        esp_none = -1,
        esp_front = 0,
        esp_back = 1,
        esp_top = 2,
        esp_bottom = 3,
        esp_left = 4,
        esp_right = 5,
        esp_isometry = 6,
        esp_dimetry = 7,
        esp_unfold = 8,
        esp_user = 9,
    };

    ProjectionIndex() = default;
    ProjectionIndex(int projection, int userIndex = -1)
        : m_projection(projection), m_userIndex(userIndex)
    {
    }

    int GetProjection() const { return m_projection; }
    int GetUserIndex() const { return m_userIndex; }
    bool IsStandard() const { return m_projection >= esp_front && m_projection <= esp_dimetry; }

    friend bool operator==(const ProjectionIndex&, const ProjectionIndex&) = default;

private:
    int m_projection = esp_none;
    int m_userIndex = -1;
};
