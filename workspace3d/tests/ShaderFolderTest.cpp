#include "PickFixture.h"

#include "draw3d/GlShaders.h"
#include "uishell/NativeMessages.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace {

class ShaderFolderTest : public PickFixture
{
protected:
    ~ShaderFolderTest() override
    {
        vx::gl::SetShadersPath({});
        std::filesystem::remove_all(m_folder);
    }
    int Reloads(D3Window& window)
    {
        int reloads = 0;
        for (const DrawLogEntry& entry : window.GetD3Tool().Log().Entries())
            reloads += entry.call == "ReloadShaders";
        return reloads;
    }
    std::filesystem::path m_folder = std::filesystem::temp_directory_path() /
                                     ("vx_shaders_" + std::to_string(::getpid()));
};

TEST_F(ShaderFolderTest, AFileWrittenInTheShadersFolderBringsOne1501)
{
    EXPECT_FALSE(m_window.WatchesShaders()) << "no shaders folder: no monitor";
    std::filesystem::create_directories(m_folder);
    vx::gl::SetShadersPath(m_folder);
    D3Window window(200, 150);
    ASSERT_TRUE(window.WatchesShaders());
    std::ofstream(m_folder / "lit.vert") << "void main() {}\n";
    vexlor::NativeMessage message;
    bool arrived = false;
    for (int i = 0; i < 400 && !arrived; ++i) {
        arrived = vexlor::TakeMessage(message);
        if (!arrived)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(arrived);
    EXPECT_EQ(message.window, &window);
    EXPECT_EQ(message.message, 1501u);
    EXPECT_EQ(Reloads(window), 0) << "nothing is done on the monitor's thread";
    vexlor::DispatchMessage(message);
    EXPECT_EQ(Reloads(window), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(vexlor::TakeMessage(message)) << "one write, one message";
}

} // namespace
