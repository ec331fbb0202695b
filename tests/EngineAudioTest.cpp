/*
 * Exercises the audio engine and the message box through what they record: playback state, the
 * list of calls and the log lines. The audio test drives one music track and two effects through
 * their states, checking each change as it happens, then compares the whole call history in one
 * go. The record and the log sink are shared by the whole process, so each test clears what it
 * uses before and after.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AudioEngine.h"
#include "engine/EngineLog.h"
#include "engine/MessageBox.h"

using engine::AudioEngine;

namespace
{

// Flattens each call to "op:file:id", so one comparison covers order, file and id. The loop flag
// is not part of the string and has to be checked separately.
std::vector<std::string> ops(const std::vector<AudioEngine::Call>& calls)
{
    std::vector<std::string> out;
    for (const auto& c : calls)
        out.push_back(c.strOp + ":" + c.strFile + ":" + std::to_string(c.nId));
    return out;
}

TEST(EngineAudioTest, MusicAndEffectsKeepDeviceStateAndARecord)
{
    AudioEngine::destroyInstance();
    AudioEngine* audio = AudioEngine::getInstance();

    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("Sound/bg.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic(); // nothing to resume after a stop
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    unsigned a = audio->playEffect("Sound/a.mp3");
    unsigned b = audio->playEffect("Sound/b.mp3", true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    // An empty name yields id 0, the value no started effect may have, yet the attempt still
    // enters the record as "playEffect::0".
    EXPECT_EQ(audio->playEffect(""), 0u);
    audio->pauseEffect(a);
    EXPECT_TRUE(audio->isEffectPaused(a));
    audio->resumeAllEffects();
    EXPECT_FALSE(audio->isEffectPaused(a));
    audio->stopEffect(a);
    EXPECT_EQ(audio->getActiveEffectCount(), 1u);
    audio->stopAllEffects();
    EXPECT_EQ(audio->getActiveEffectCount(), 0u);

    // State queries such as isEffectPaused leave no entry here. The resume after the stop does,
    // still naming the track, so the record holds requests, including those without effect.
    std::vector<std::string> expected = {
        "playBackgroundMusic:Sound/bg.mp3:0",           "pauseBackgroundMusic:Sound/bg.mp3:0",
        "resumeBackgroundMusic:Sound/bg.mp3:0",         "stopBackgroundMusic:Sound/bg.mp3:0",
        "resumeBackgroundMusic:Sound/bg.mp3:0",         "playEffect:Sound/a.mp3:" + std::to_string(a),
        "playEffect:Sound/b.mp3:" + std::to_string(b),  "playEffect::0",
        "pauseEffect:Sound/a.mp3:" + std::to_string(a), "resumeAllEffects::0",
        "stopEffect:Sound/a.mp3:" + std::to_string(a),  "stopAllEffects::0",
    };
    EXPECT_EQ(ops(audio->getCalls()), expected);
    // Index 6 is the start of b, the effect played with looping on.
    EXPECT_TRUE(audio->getCalls()[6].bLoop);
    audio->clearCalls();
    EXPECT_TRUE(audio->getCalls().empty());
    AudioEngine::destroyInstance();
}

TEST(EngineMessageBoxTest, PrintsAndRecords)
{
    engine::MessageBoxRecord::clear();
    std::vector<std::string> lines;
    auto prev = engine::setEngineLogSink([&lines](const std::string& line) { lines.push_back(line); });
    engine::MessageBox("bad row 3", "Tab Error!");
    // Restored before the assertions: ASSERT_EQ leaves the test on failure, and the sink refers to
    // the local vector.
    engine::setEngineLogSink(prev);

    auto entries = engine::MessageBoxRecord::getEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].strTitle, "Tab Error!");
    EXPECT_EQ(entries[0].strMessage, "bad row 3");
    EXPECT_EQ(lines, std::vector<std::string>{"MessageBox [Tab Error!]: bad row 3"});
    engine::MessageBoxRecord::clear();
}

} // namespace
