/*
 * Holds the music and effect switches and the current music id, passes changes on to the audio
 * engine, and saves each switch in the user defaults as the text "1" or "0".
 */
#include "SoundHelper.h"

#include "engine/AudioEngine.h"
#include "engine/UserDefault.h"

void CSoundHelper::PlayBackGroundSound(int nId)
{
    std::string strFile = GetSoundFile(nId);
    if (strFile.empty())
        return;
    // Stored before the switch is tested, because SetPlayMusicState looks up this id when music is
    // turned on.
    m_nCurMusicId = nId;
    if (m_bMusicOn)
        engine::AudioEngine::getInstance()->playBackgroundMusic(strFile, true);
}

void CSoundHelper::SetPlayMusicState(bool bOn)
{
    m_bMusicOn = bOn;
    if (bOn)
    {
        std::string strFile = GetSoundFile(m_nCurMusicId);
        // An id without a file starts nothing, yet the switch is still saved as on.
        if (!strFile.empty())
            engine::AudioEngine::getInstance()->playBackgroundMusic(strFile, true);
        engine::UserDefault::getInstance()->setStringForKey("MusicState", "1");
    }
    else
    {
        engine::AudioEngine::getInstance()->stopBackgroundMusic();
        engine::UserDefault::getInstance()->setStringForKey("MusicState", "0");
    }
}

void CSoundHelper::SetPlayEffectState(bool bOn)
{
    m_bEffectOn = bOn;
    if (bOn)
    {
        engine::UserDefault::getInstance()->setStringForKey("EffectState", "1");
    }
    else
    {
        engine::AudioEngine::getInstance()->stopAllEffects();
        engine::UserDefault::getInstance()->setStringForKey("EffectState", "0");
    }
}

std::string CSoundHelper::GetSoundFile(int nId) const
{
    // The sound table is not loaded yet: every id misses.
    (void)nId;
    return std::string();
}
