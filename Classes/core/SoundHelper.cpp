/*
 * Turns sound ids into file names through the sound table and plays them on the audio engine,
 * subject to the music and effect switches. The play methods go by the member flags; the setters
 * change a flag, act on what is playing and write the switch to the user-default store. Button
 * clicks arrive through a listener and end in PlaySoundEffect like any other effect.
 */
#include "core/SoundHelper.h"

#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/UserDefault.h"

#include "tables/SoundParam.h"
#include "tables/TableDataMgr.h"

void CSoundHelper::PlayBackGroundSound(int nId)
{
    std::string strFile = GetSoundFile(nId);
    if (strFile.empty())
        return;
    // Stored even while music is off, so that SetPlayMusicState(true) can start the track that was
    // asked for last.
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
        if (!strFile.empty())
            engine::AudioEngine::getInstance()->playBackgroundMusic(strFile, true);
        // Saved even when the current id has no file and nothing starts playing.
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
        // The flag only holds back new effects; those already playing have to be stopped here.
        engine::AudioEngine::getInstance()->stopAllEffects();
        engine::UserDefault::getInstance()->setStringForKey("EffectState", "0");
    }
}

void CSoundHelper::PlaySoundEffect(int nId)
{
    std::string strFile = GetSoundFile(nId);
    if (strFile.empty() || !m_bEffectOn)
        return;
    engine::AudioEngine::getInstance()->playEffect(strFile, false);
}

void CSoundHelper::PauseBackgroundMusic()
{
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void CSoundHelper::ResumeBackgroundMusic()
{
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
}

void CSoundHelper::RegisterDefaultButtonSound(engine::Node* pNode, int nType)
{
    (void)nType;
    engine::Widget* pWidget = dynamic_cast<engine::Widget*>(pNode);
    // A null node fails the cast and is ignored too. The description must be exactly "Button", so
    // a button subclass that describes itself otherwise gets no sound.
    if (pWidget == nullptr || pWidget->getDescription() != "Button" ||
        dynamic_cast<engine::Button*>(pWidget) == nullptr)
        return;
    // The listener keeps a plain pointer to this helper, which must therefore outlive it.
    pWidget->addSoundEventListener([this](engine::Ref* pSender, int nSoundType)
                                   { ClickButtonEnd(pSender, nSoundType); });
}

void CSoundHelper::ClickButtonEnd(engine::Ref* pSender, int nSoundType)
{
    (void)pSender;
    // The sound type serves directly as the sound id: a button of type 1 plays the file of sound
    // record 1.
    PlaySoundEffect(nSoundType);
}

std::string CSoundHelper::GetSoundFile(int nId) const
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    SoundParam* pSound = pTables != nullptr ? pTables->GetData<SoundParam>(TABLE_SOUND, nId) : nullptr;
    return pSound != nullptr ? pSound->GetFile() : std::string();
}

bool CSoundHelper::ReviseButtonSound(engine::Node* pNode, int nType)
{
    if (nType != 0 && nType != 1)
        return false;
    engine::Button* pButton = dynamic_cast<engine::Button*>(pNode);
    if (pButton == nullptr)
        return false;
    pButton->setSoundType(nType);
    return true;
}
