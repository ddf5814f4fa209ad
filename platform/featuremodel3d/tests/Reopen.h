#pragma once
// Saves a document, opens the bytes again (which rebuilds it) and checks that the part's body
// comes back the same: volume, and every face's name in order.
#include "PartFixture.h"

#include "modelstore3d/DocumentFile.h"

#include <gtest/gtest.h>

inline void ExpectSameAfterReopen(D3Document& document, const MbSolid& body)
{
    std::vector<std::byte> bytes;
    ASSERT_TRUE(d3doc::file::Serialise(document, bytes));
    const d3doc::file::Opened opened = d3doc::file::Deserialise(bytes);
    ASSERT_TRUE(opened.document) << std::string(opened.result.text.begin(),
                                                opened.result.text.end());
    const SPtr<const MbSolid> reopened =
        model::rebuild::GetBodyBefore(opened.document->GetModel().GetPart(), nullptr);
    ASSERT_TRUE(reopened);
    InertiaProperties before, after;
    ASSERT_TRUE(MassInertiaProperties(body, 1.0, before));
    ASSERT_TRUE(MassInertiaProperties(*reopened, 1.0, after));
    EXPECT_NEAR(after.volume, before.volume, 1e-9 * before.volume);
    ASSERT_EQ(reopened->GetFacesCount(), body.GetFacesCount());
    for (std::size_t i = 0; i < body.GetFacesCount(); ++i)
        EXPECT_EQ(reopened->GetFace(i)->GetName(), body.GetFace(i)->GetName()) << i;
}
