#pragma once
// Puts the process-wide 3D settings, the application configuration and the player registry
// back as they were, so that each test starts from the store's defaults.
#include "prefstore/CfgOpt3D.h"
#include "prefstore/ProjectOpt3D.h"
#include "uishell/AppConfig.h"
#include "uishell/RecordPlayerEnv.h"

#include "diagkit/Assert.h"

#include <gtest/gtest.h>

class SettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = GetCfgOpt3D();
        m_savedDetail = DocDetailPrjOpt3D::Get();
        m_savedAssembly = DocAssemblyPrjOpt3D::Get();
        m_savedTech = DocAssemblyTechPrjOpt3D::Get();
        debug::ClearRecordedAsserts();
    }

    void TearDown() override
    {
        GetCfgOpt3D() = m_saved;
        DocDetailPrjOpt3D::Get() = m_savedDetail;
        DocAssemblyPrjOpt3D::Get() = m_savedAssembly;
        DocAssemblyTechPrjOpt3D::Get() = m_savedTech;
        RegisterRecordPlayerEnv(nullptr);
        VI::SetAppConfig(0);
        debug::ClearRecordedAsserts();
    }

private:
    CfgOpt3D m_saved;
    DocDetailPrjOpt3D m_savedDetail;
    DocAssemblyPrjOpt3D m_savedAssembly;
    DocAssemblyTechPrjOpt3D m_savedTech;
};
