/*
 * Checks how the sound helper turns sound ids into music and effect calls on the audio engine. The
 * fixture writes a small sound table, loads it and fetches the helper; each test then drives the
 * helper and compares what the engine recorded. Reading the recorded calls also empties them, so
 * every comparison covers just the steps since the last one. The on and off switches are checked
 * through the settings store too, where they are kept as "0" and "1".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PromptFixture.h"

#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/EventDispatcher.h"
#include "engine/UserDefault.h"

#include "core/SoundHelper.h"
#include "tables/TableSoundData.h"

namespace
{

class SoundHelperTest : public PromptFixture
{
protected:
    void SetUp() override
    {
        PromptFixture::SetUp();
        // The settings instance is dropped before the helper is fetched and again in TearDown, so
        // no test works with an instance that another test wrote to.
        engine::UserDefault::destroyInstance();
        // The tests play ids 0 and 1 as effects and 100 and 101 as music. Id 102 has a row but no
        // file name, which is a different miss from an id such as 999 that has no row at all.
        m_res.writeFile("Data/sounddata.tab", testsupport::TabText({{"sound_id", "sound_type", "sound_name"},
                                                                    {"0", "2", "Sound/click.wav"},
                                                                    {"1", "2", "Sound/close.wav"},
                                                                    {"100", "1", "Sound/login.mp3"},
                                                                    {"101", "1", "Sound/main.mp3"},
                                                                    {"102", "1", ""}}));
        CTableDataMgr::m_pInstance->ReadTable(TABLE_SOUND, new CTableSoundData(), "Data/sounddata.tab");
        m_pSound = CGameLogicMgr::m_pInstance->GetSoundHelper();
        // Calls made during set-up must not show up in a test's first TakeCalls.
        Audio()->clearCalls();
    }
    void TearDown() override
    {
        engine::UserDefault::destroyInstance();
        PromptFixture::TearDown();
    }

    static engine::AudioEngine* Audio() { return engine::AudioEngine::getInstance(); }
    // The calls since the last look, as "op file".
    static std::vector<std::string> TakeCalls()
    {
        std::vector<std::string> vecCalls;
        // The file and " loop" are added only where they apply, so a stop reads
        // "stopBackgroundMusic" and looped music reads "playBackgroundMusic Sound/main.mp3 loop".
        for (const engine::AudioEngine::Call& call : Audio()->getCalls())
            vecCalls.push_back(call.strOp + (call.strFile.empty() ? "" : " " + call.strFile) +
                               (call.bLoop ? " loop" : ""));
        Audio()->clearCalls();
        return vecCalls;
    }
    static std::string Stored(const char* szKey)
    {
        return engine::UserDefault::getInstance()->getStringForKey(szKey);
    }

    CSoundHelper* m_pSound = nullptr;
};

TEST_F(SoundHelperTest, MusicAskedForWhileOffPlaysWhenSwitchedOn)
{
    m_pSound->SetPlayMusicState(false);
    EXPECT_EQ("0", Stored("MusicState"));
    m_pSound->PlayBackGroundSound(101);
    EXPECT_EQ(101, m_pSound->GetCurMusicId());
    // One list covers both the switch-off and the request for 101: a stop and no play, although
    // 101 is already the current id.
    EXPECT_EQ((std::vector<std::string>{"stopBackgroundMusic"}), TakeCalls());
    m_pSound->SetPlayMusicState(true);
    // Switching on starts the remembered 101 by itself, without a second request.
    EXPECT_EQ((std::vector<std::string>{"playBackgroundMusic Sound/main.mp3 loop"}), TakeCalls());
    EXPECT_EQ("1", Stored("MusicState"));
    EXPECT_TRUE(Audio()->isBackgroundMusicPlaying());
}

TEST_F(SoundHelperTest, AnIdWithoutASoundFileKeepsTheMusic)
{
    m_pSound->PlayBackGroundSound(100);
    TakeCalls();
    // Both kinds of miss must leave the current id at 100, and must not stop the music on the way.
    for (int nId : {999, 102})
    {
        m_pSound->PlayBackGroundSound(nId);
        EXPECT_EQ(100, m_pSound->GetCurMusicId()) << nId;
    }
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ("Sound/login.mp3", Audio()->getBackgroundMusicFile());
    EXPECT_TRUE(Audio()->isBackgroundMusicPlaying());
}

TEST_F(SoundHelperTest, EffectsOffStopsThePlayingOnesAndPlaysNoMore)
{
    m_pSound->PlaySoundEffect(0);
    m_pSound->PlaySoundEffect(1);
    EXPECT_EQ(2u, Audio()->getActiveEffectCount());
    m_pSound->SetPlayEffectState(false);
    EXPECT_EQ(0u, Audio()->getActiveEffectCount());
    EXPECT_EQ("0", Stored("EffectState"));
    m_pSound->PlaySoundEffect(0);
    EXPECT_EQ(0u, Audio()->getActiveEffectCount());
    // On again: nothing plays until the next effect.
    m_pSound->SetPlayEffectState(true);
    EXPECT_EQ(0u, Audio()->getActiveEffectCount());
    EXPECT_EQ("1", Stored("EffectState"));
    // Effects are on here, so the count stays 0 because of the unknown id and not because of the
    // switch.
    m_pSound->PlaySoundEffect(999);
    EXPECT_EQ(0u, Audio()->getActiveEffectCount());
    m_pSound->PlaySoundEffect(1);
    EXPECT_EQ(1u, Audio()->getActiveEffectCount());
}

TEST_F(SoundHelperTest, AButtonClicksWithItsSoundTypeWhenATouchEndsOnIt)
{
    engine::Button* pButton = engine::Button::create();
    pButton->ignoreContentAdaptWithSize(false);
    pButton->setContentSize(engine::Size(100, 60));
    pButton->setPosition(engine::Vec2(200, 200));
    m_pScene->addChild(pButton);
    m_pSound->RegisterDefaultButtonSound(pButton, 0);
    engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
    TakeCalls();

    pDispatcher->injectTouchBegan(1, engine::Vec2(200, 200));
    // The press alone is silent; the sound belongs to the end of the touch.
    EXPECT_TRUE(TakeCalls().empty());
    pDispatcher->injectTouchEnded(1, engine::Vec2(200, 200));
    EXPECT_EQ((std::vector<std::string>{"playEffect Sound/click.wav"}), TakeCalls());

    // Only types 0 and 1, only on buttons.
    EXPECT_TRUE(m_pSound->ReviseButtonSound(pButton, 1));
    // A refused type leaves the earlier one in force: the touch below still plays the close sound
    // of type 1.
    EXPECT_FALSE(m_pSound->ReviseButtonSound(pButton, 2));
    EXPECT_FALSE(m_pSound->ReviseButtonSound(engine::Node::create(), 1));
    frames(1, 1.0f); // past the click guard
    pDispatcher->injectTouchBegan(2, engine::Vec2(200, 200));
    pDispatcher->injectTouchEnded(2, engine::Vec2(200, 200));
    EXPECT_EQ((std::vector<std::string>{"playEffect Sound/close.wav"}), TakeCalls());
}

} // namespace
