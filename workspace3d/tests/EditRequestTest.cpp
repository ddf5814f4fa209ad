#include "ViewFixture.h"

#include "workspace3d/Windows/D3PrManager.h"
#include "workspace3d/Windows/EditLocatorData.h"

namespace {

// The main process: notes each event with what it carried.
class MainProcess final : public PrProcess
{
public:
    explicit MainProcess(PrManager& manager) : PrProcess(&manager, D3PrManager::mainProcessId) {}
    bool ReceiveEvent(unsigned eventId, LcLocData* data) override
    {
        events.push_back(eventId);
        if (data) {
            received = *data;
            const auto* type = static_cast<EditTypeLocatorData*>(GetDataFromLcData(data, 6));
            const auto* instance =
                static_cast<EditInstanceTypeLocatorData*>(GetDataFromLcData(data, 9));
            editType = type ? type->GetValue() : -1;
            instanceType = instance ? instance->GetValue() : -1;
        }
        return accept;
    }
    std::vector<unsigned> events;
    LcLocData received;
    int editType = -1;
    int instanceType = -1;
    bool accept = true;
};

using EditRequestTest = ViewFixture;

TEST_F(EditRequestTest, TheEditEventCarriesTheCommandTheObjectAndBothKinds)
{
    MainProcess main(m_processes);
    EXPECT_EQ(m_timed.GetMainProcess(), nullptr);
    m_processes.Run(&main, false);
    EXPECT_EQ(m_timed.GetMainProcess(), &main);

    IfComponent* top = &Top();
    CompTrObject<IfSomething> object(top, top);
    m_timed.SendEditObjectCommand(object, 0, 1);
    ASSERT_EQ(main.events, std::vector<unsigned>{8});
    EXPECT_EQ(main.received.GetGroups(), 1);
    EXPECT_EQ(main.received.GetItems(), 3);
    EXPECT_EQ(main.received.object.get(), top);
    EXPECT_EQ(main.received.component.get(), top);
    EXPECT_EQ(main.editType, 0);
    EXPECT_EQ(main.instanceType, 1);
    EXPECT_EQ(main.received.GetDataCount(), 2u) << "edit type, then instance type";

    m_timed.SendEditObjectCommand(object, 2, 0);
    EXPECT_EQ(main.editType, 2);
    EXPECT_EQ(main.instanceType, 0);

    m_timed.SendEditObjectCommand(CompTrObject<IfSomething>(top, nullptr), 0, 1);
    EXPECT_EQ(main.events.size(), 2u) << "nothing without the holding component";
    EXPECT_FALSE(SendEditEventToMainProcess(nullptr, 10377, object, {}));
    m_processes.StopProcess(main);
}

} // namespace
