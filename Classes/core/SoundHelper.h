#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine
{
class Node;
}

// Background music and sound effects by sound id, with the two on/off switches that the
// user-default store keeps as "MusicState" and "EffectState".
class CSoundHelper : public engine::Ref
{
public:
    CSoundHelper() = default;
    ~CSoundHelper() override = default;

    // Remembers the id as the current music and plays it looping while music is on; an id
    // without a sound file changes nothing.
    void PlayBackGroundSound(int nId);
    void SetPlayMusicState(bool bOn);
    void SetPlayEffectState(bool bOn);
    // Plays the effect once while effects are on; an id without a sound file plays nothing.
    void PlaySoundEffect(int nId);

    void PauseBackgroundMusic();
    void ResumeBackgroundMusic();

    // Gives a button widget the click sound: its sound listener becomes ClickButtonEnd.
    // Every other node is ignored.
    void RegisterDefaultButtonSound(engine::Node* pNode, int nType);
    // The sound listener: plays the effect whose id is the button's sound type.
    void ClickButtonEnd(engine::Ref* pSender, int nSoundType);
    // Sets a button widget's sound type, for types 0 and 1 only; false otherwise.
    bool ReviseButtonSound(engine::Node* pNode, int nType);

    bool IsMusicOn() const { return m_bMusicOn; }
    bool IsEffectOn() const { return m_bEffectOn; }
    int GetCurMusicId() const { return m_nCurMusicId; }

private:
    // The file that the sound table names for the id; "" when the id has no record.
    std::string GetSoundFile(int nId) const;

    bool m_bMusicOn = true;
    bool m_bEffectOn = true;
    int m_nCurMusicId = 0;
};
