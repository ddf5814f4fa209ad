#include "workspace3d/Utilities/SelectionModeIds.h"
#include "workspace3d/Utilities/SelectionParamsTable.h"

#include <gtest/gtest.h>

namespace {

using selection::Param;
using Options = BitFlags<Param>;

// The default table lives as long as the library: each test registers commands of its own.
constexpr unsigned kUnknownCommand = 700001;

chain::AutoCollectEdgeMode Edge(unsigned mode)
{
    return chain::AutoCollectEdgeMode(mode);
}
chain::AutoCollectFaceMode Face(unsigned mode)
{
    return chain::AutoCollectFaceMode(mode);
}

// Every option on, edge modes 0-2 and face modes 0-6 allowed, current modes 2 and 3.
selection::ProcSelectionParams AllModes()
{
    selection::ProcSelectionParams params;
    params.m_edgeMode = Edge(2);
    params.m_edgeModes = 0x7;
    params.m_faceMode = Face(3);
    params.m_faceModes = 0x7F;
    params.m_pieceMode = chain::AutoCollectPieceMode(0);
    params.m_options[selection::anyParam] = Options(0xF);
    return params;
}

TEST(SelectionParams, UnknownCommandGetsTheNeutralDefaults)
{
    selection::SelectionParamsTable table;
    const selection::SelectionParams params =
        table.Get(selection::MakeSelParamsId(kUnknownCommand));

    EXPECT_EQ(params.GetPieceMode(), 1u);
    EXPECT_EQ(params.GetEdgeMode(), 0u);
    EXPECT_EQ(params.GetFaceMode(), 0u);
    EXPECT_FALSE(params.IsSelPieceModeAvailable());
    for (unsigned mode = 0; mode < 64; ++mode) {
        EXPECT_FALSE(params.IsSelEdgeModeAvailable(Edge(mode)));
        EXPECT_FALSE(params.IsSelFaceModeAvailable(Face(mode)));
    }
    for (unsigned option = 0; option < 64; ++option)
        EXPECT_FALSE(params.IsOptionAvailable(Param(option)));

    EXPECT_FALSE(params.IsFilterAvailable(10732));
    for (unsigned id = 10733; id <= 10751; ++id)
        EXPECT_TRUE(params.IsFilterAvailable(id)) << id;
    EXPECT_FALSE(params.IsFilterAvailable(10752));
    EXPECT_TRUE(params.GetFilterParams().m_flags.IsOnPassAll());
}

TEST(SelectionParams, TheFirstDefaultForACommandStays)
{
    constexpr unsigned command = 700002;
    selection::ProcSelectionParams first = AllModes();
    selection::ProcSelectionParams second;
    second.m_edgeModes = 0;

    selection::AddDefaultSelectionParams({{command, first}});
    selection::AddDefaultSelectionParams({{command, second}});

    selection::SelectionParamsTable table;
    EXPECT_EQ(table.Get(selection::MakeSelParamsId(command)).GetEdgeMode(), 2u);
}

TEST(SelectionParams, ANeutralDefaultMadeByALookupIsNotReplacedLater)
{
    constexpr unsigned command = 700003;
    selection::SelectionParamsTable().Get(selection::MakeSelParamsId(command));
    selection::AddDefaultSelectionParams({{command, AllModes()}});

    selection::SelectionParamsTable table;
    EXPECT_FALSE(table.Get(selection::MakeSelParamsId(command)).IsSelPieceModeAvailable());
}

TEST(SelectionParams, OptionsOfTheParameterElseOfAnyParameterElseNone)
{
    constexpr unsigned command = 700004;
    selection::ProcSelectionParams withAny;
    withAny.m_options = {{5, Options(0x2)}, {selection::anyParam, Options(0x8)}};
    selection::ProcSelectionParams withoutAny;
    withoutAny.m_options = {{5, Options(0x2)}};
    selection::AddDefaultSelectionParams({{command, withAny}, {command + 1, withoutAny}});

    selection::SelectionParamsTable table;
    struct Case
    {
        unsigned command;
        unsigned param;
        bool edgeOption;
        bool bodyOnly;
    };
    const Case cases[] = {
        {command, 5, true, false},
        {command, 7, false, true},
        {command, selection::anyParam, false, true},
        {command + 1, 5, true, false},
        {command + 1, 7, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << "/" << c.param);
        const auto params = table.Get(selection::MakeSelParamsId(c.command, c.param));
        EXPECT_EQ(params.IsOptionAvailable(selection::EdgeMode), c.edgeOption);
        EXPECT_EQ(params.IsSelBodyOnlyModeAvailable(), c.bodyOnly);
    }
}

TEST(SelectionParams, TheObjectFilterDecidesWhichModesArePossible)
{
    struct Case
    {
        const char* name;
        std::uint64_t primitives;
        std::uint64_t objects;
        bool pieceAndEdge;
        bool face;
    };
    const Case cases[] = {
        {"pass all", 0, 0, true, true},
        {"faces only", United3DFilterFlags::faces, 0, false, true},
        {"edges only", United3DFilterFlags::edges, 0, true, false},
        {"curves only", 0, United3DFilterFlags::curves, true, false},
        {"bodies only", 0, United3DFilterFlags::bodies, false, false},
    };
    unsigned command = 700010;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selection::ProcSelectionParams params = AllModes();
        params.m_filterParams.m_flags.primitiveKinds = c.primitives;
        params.m_filterParams.m_flags.objectKinds = c.objects;
        selection::AddDefaultSelectionParams({{command, params}});

        selection::SelectionParamsTable table;
        const auto view = table.Get(selection::MakeSelParamsId(command++));
        EXPECT_EQ(view.IsSelPieceModeAvailable(), c.pieceAndEdge);
        EXPECT_EQ(view.IsSelEdgeModeAvailable(Edge(2)), c.pieceAndEdge);
        EXPECT_EQ(view.GetPieceMode(), c.pieceAndEdge ? 0u : 1u);
        EXPECT_EQ(view.GetEdgeMode(), c.pieceAndEdge ? 2u : 0u);
        EXPECT_EQ(view.IsSelFaceModeAvailable(Face(3)), c.face);
        EXPECT_EQ(view.GetFaceMode(), c.face ? 3u : 0u);
    }
}

TEST(SelectionParams, AModeOutsideTheMaskIsStoredButReadsAsZero)
{
    constexpr unsigned command = 700020;
    selection::ProcSelectionParams params = AllModes();
    params.m_edgeModes = 0x5; // modes 0 and 2
    selection::AddDefaultSelectionParams({{command, params}});

    selection::SelectionParamsTable table;
    table.Get(selection::MakeSelParamsId(command)).SetEdgeMode(Edge(1));
    EXPECT_EQ(table.Get(selection::MakeSelParamsId(command)).GetEdgeMode(), 0u);

    table.Get(selection::MakeSelParamsId(command)).SetEdgeMode(Edge(66)); // bit 66 % 64 = 2
    EXPECT_TRUE(table.Get(selection::MakeSelParamsId(command)).IsSelEdgeModeAvailable(Edge(66)));
    EXPECT_EQ(table.Get(selection::MakeSelParamsId(command)).GetEdgeMode(), 66u);
}

TEST(SelectionParams, ModesSetThroughATableStayInThatTableOnly)
{
    constexpr unsigned command = 700021;
    selection::AddDefaultSelectionParams({{command, AllModes()}});

    selection::SelectionParamsTable first;
    first.Get(selection::MakeSelParamsId(command, 5)).SetFaceMode(Face(6));
    first.Get(selection::MakeSelParamsId(command)).SetPieceMode(chain::AutoCollectPieceMode(1));
    first.Get(selection::MakeSelParamsId(command)).GetFilterParams().m_flags.primitiveKinds =
        United3DFilterFlags::edges;

    const auto again = first.Get(selection::MakeSelParamsId(command));
    EXPECT_EQ(again.GetFaceMode(), 0u) << "faces no longer pass the filter";
    EXPECT_EQ(again.GetPieceMode(), 1u);
    EXPECT_FALSE(again.GetFilterParams().m_flags.IsOnPassAll());

    const selection::SelectionParamsTable second;
    const auto fresh = second.Get(selection::MakeSelParamsId(command));
    EXPECT_EQ(fresh.GetFaceMode(), 3u);
    EXPECT_EQ(fresh.GetPieceMode(), 0u);
    EXPECT_TRUE(fresh.GetFilterParams().m_flags.IsOnPassAll());
}

TEST(SelectionModeIds, CommandsChooseModesAndBack)
{
    const unsigned edgeIds[] = {62336, 62337, 62356};
    for (unsigned mode = 0; mode < 3; ++mode) {
        EXPECT_EQ(selection::GetIdByEdgeMode(Edge(mode)), edgeIds[mode]);
        EXPECT_EQ(selection::GetEdgeModeById(edgeIds[mode]), mode);
    }
    const unsigned faceIds[] = {62391, 62392, 62396, 62393, 62331, 62395, 62394};
    for (unsigned mode = 0; mode < 7; ++mode) {
        EXPECT_EQ(selection::GetIdByFaceMode(Face(mode)), faceIds[mode]);
        EXPECT_EQ(selection::GetFaceModeById(faceIds[mode]), mode);
    }

    EXPECT_EQ(selection::GetIdByEdgeMode(Edge(3)), 0u);
    EXPECT_EQ(selection::GetEdgeModeById(1), 3u);
    EXPECT_EQ(selection::GetEdgeModeById(62391), 3u) << "a face command chooses no edge mode";
    EXPECT_EQ(selection::GetIdByFaceMode(Face(7)), 0u);
    EXPECT_EQ(selection::GetFaceModeById(62336), 7u);
}

} // namespace
