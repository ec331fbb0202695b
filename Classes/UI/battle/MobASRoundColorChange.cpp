/*
 * Alternates a text between its own colour and red, driven by FrameMove while the state is not
 * STATE_NONE. SetStart and SetNone both zero the timer and restore the own colour, so neither
 * leaves the text red.
 */
#include "UI/battle/MobASRoundColorChange.h"

#include "engine/Text.h"

#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"

void CMobASRoundColorChange::Init(engine::Text* pText)
{
    m_pText = pText;
    // Call this while the text shows its normal colour, as a red one would be kept as its own.
    if (pText != nullptr)
        m_ownColour = pText->getColor();
}

void CMobASRoundColorChange::ShowOwnColour()
{
    if (m_pText != nullptr)
        m_pText->setColor(m_ownColour);
}

void CMobASRoundColorChange::SetStart()
{
    m_nState = STATE_OWN_COLOUR;
    m_fSeconds = 0.0f;
    ShowOwnColour();
}

void CMobASRoundColorChange::SetNone()
{
    m_nState = STATE_NONE;
    m_fSeconds = 0.0f;
    ShowOwnColour();
}

void CMobASRoundColorChange::FrameMove(float dt)
{
    if (m_nState == STATE_NONE)
        return;
    m_fSeconds += dt;
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    float fInterval = pConfig != nullptr ? pConfig->GetFloat(EConfig_RoundBlinkTime) : 0.0f;
    if (fInterval <= 0.0f)
        fInterval = DEFAULT_INTERVAL;
    if (m_fSeconds <= fInterval)
        return;
    // The excess over the interval is dropped, so a long frame causes one switch at most.
    m_fSeconds = 0.0f;
    if (m_nState == STATE_OWN_COLOUR)
    {
        m_nState = STATE_RED;
        if (m_pText != nullptr)
            m_pText->setColor(engine::Color3B(255, 0, 0));
    }
    else
    {
        m_nState = STATE_OWN_COLOUR;
        ShowOwnColour();
    }
}
