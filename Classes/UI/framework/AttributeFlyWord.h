#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "UI/framework/WaitEffect.h"
#include "engine/Color3B.h"
#include "engine/Vec2.h"

namespace engine
{
class Text;
}

// A coloured attribute text of the touch-gold screen that moves and fades on a parent
// node for its life. When its delay ends it shows the text (only while the touch-gold
// screen exists) and starts three parts of its own: a wait of its life, a move and a
// fade. It ends when every part has ended, and at the latest when its life is over: the
// parts still running are stopped where they are.
class CAttributeFlyWord : public CWaitEffect
{
public:
    static constexpr const char* FONT = "Font/msyh.ttf";
    static constexpr int DEPTH = 100;

    CAttributeFlyWord(engine::Node* pParent, float fDelay);
    ~CAttributeFlyWord() override;
    static CAttributeFlyWord* Create(engine::Node* pParent, float fDelay, const std::string& strText);

    void StartPlay() override;
    void StopPlay() override;

    // Registers a part with the event manager and counts it as running; 0 for null.
    using CWaitEffect::PlayEffect;
    int PlayEffect(CEffectBaseEvent* pEffect);
    void OnPlayEffectEnd(int nId);
    // The end of the life wait.
    void OnPlayWaitEnd(int nId);

    void SetAttribute(const std::string& strText) { m_strAttribute = strText; }
    const std::string& GetAttribute() const { return m_strAttribute; }
    void SetLife(float fSeconds) { m_fLife = fSeconds; }
    float GetLift() const { return m_fLife; }
    void SetColor(const engine::Color3B& color) { m_color = color; }
    const engine::Color3B& GetColor() const { return m_color; }
    void SetMove(const engine::Vec2& ptStart, const engine::Vec2& ptEnd, float fDuration, float fDelay);
    void SetFade(uint8_t cStartOpacity, uint8_t cEndOpacity, float fDuration, float fDelay);

    engine::Text* GetText() const { return m_pText; }

private:
    void CheckEnd();
    // Stops every running part but the one of the id, after removing this word from its
    // callbacks.
    void StopPartsBut(int nId);

    engine::Text* m_pText = nullptr;
    std::string m_strAttribute;
    float m_fLife = 0.0f;
    engine::Vec2 m_ptStart;
    engine::Vec2 m_ptEnd;
    float m_fMoveDuration = 0.0f;
    float m_fMoveDelay = 0.0f;
    uint8_t m_cStartOpacity = 255;
    uint8_t m_cEndOpacity = 255;
    float m_fFadeDuration = 0.0f;
    float m_fFadeDelay = 0.0f;
    engine::Color3B m_color;
    int m_nEndWaitId = 0;
    std::set<int> m_setRunning;
    bool m_bEnded = false;
};
