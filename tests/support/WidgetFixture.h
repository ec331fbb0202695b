#pragma once

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include "engine/ArmatureDataManager.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Data.h"
#include "engine/EngineLog.h"
#include "engine/FileUtils.h"
#include "engine/GL.h"
#include "engine/GLProgramCache.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

// The engine fixture plus a resource folder: the text fixtures of tests/data and the
// pictures they name, generated as PNG files in a temporary folder (search paths: the
// temporary folder, then tests/data). Every cache is fresh in each test, and engine log
// lines are collected in m_vecLog.
class WidgetFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        resetCaches();
        EngineFixture::SetUp();
        engine::FileUtils* pFiles = engine::FileUtils::getInstance();
        pFiles->setResourceRoot(m_res.path());
        pFiles->setDataRoot(m_data.path());
        pFiles->setSearchPaths({m_res.path(), std::string(TEST_SOURCE_DIR) + "/tests/data"});
        writePng("UI/ui_image_kv/bg.png", 64, 96);
        writePng("UI/ui_image_kv/widgets.png", 80, 80);
        writePng("UI/ui_image_kv/icon.png", 48, 48);
        writePng("UI/ui_image_kv/bar.png", 100, 10);
        writePng("Effect/spark.png", 8, 8);
        writePng("Font/digits.png", 128, 64);
        m_previousSink =
            engine::setEngineLogSink([this](const std::string& strLine) { m_vecLog.push_back(strLine); });
    }

    void TearDown() override
    {
        engine::setEngineLogSink(m_previousSink);
        EngineFixture::TearDown();
        resetCaches();
    }

    static void resetCaches()
    {
        engine::TextureCache::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::ArmatureDataManager::destroyInstance();
        engine::Renderer::destroyInstance();
        engine::GLProgramCache::destroyInstance();
        engine::BMFontConfiguration::purgeCache();
        engine::GL::resetState();
        engine::FileUtils::destroyInstance();
    }

    // An RGBA picture under the resource folder, every pixel (r, g, b, a).
    void writePng(const std::string& strRelative, int nWidth, int nHeight, unsigned char r = 200,
                  unsigned char g = 100, unsigned char b = 50, unsigned char a = 255)
    {
        std::vector<unsigned char> vecPixels;
        for (int i = 0; i < nWidth * nHeight; ++i)
        {
            vecPixels.insert(vecPixels.end(), {r, g, b, a});
        }
        std::vector<unsigned char> vecPng = engine::Image::encodePng(vecPixels.data(), nWidth, nHeight);
        m_res.writeFile(strRelative, std::string(vecPng.begin(), vecPng.end()));
    }

    testsupport::TempDir m_res;
    testsupport::TempDir m_data;
    std::vector<std::string> m_vecLog;
    engine::EngineLogSink m_previousSink;
};
