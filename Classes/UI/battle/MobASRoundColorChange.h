#pragma once

#include "engine/Color3B.h"

namespace engine
{
class Text;
}

// Blinks a monster's round text red while one answer is left before its active skill.
class CMobASRoundColorChange
{
public:
    enum EState
    {
        STATE_NONE = 0,
        STATE_OWN_COLOUR = 1,
        STATE_RED = 2,
    };
    // Used when the configured interval is 0 or less.
    static constexpr float DEFAULT_INTERVAL = 1.0f;

    CMobASRoundColorChange() = default;

    // Binds the text (null forgets it) and takes its colour as its own.
    void Init(engine::Text* pText);
    void SetStart();
    void SetNone();
    void FrameMove(float dt);

    engine::Text* GetText() const { return m_pText; }
    int GetState() const { return m_nState; }

private:
    void ShowOwnColour();

    int m_nState = STATE_NONE;
    engine::Text* m_pText = nullptr;
    float m_fSeconds = 0.0f;
    engine::Color3B m_ownColour;
};
