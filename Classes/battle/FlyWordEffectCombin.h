#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Vec2.h"

#include "tables/FlyWord.h"

namespace engine
{
class Node;
}

// A row of floating words laid out side by side, centred on an anchor, each starting one
// delay step after the one before (the answer streak and the round waves).
class CFlyWordEffectCombin : public engine::Ref
{
public:
    // Marks a start x or height not computed yet.
    static constexpr float NOT_COMPUTED = -100000.0f;
    // The height of a row of one word, before the scale.
    static constexpr float SINGLE_WORD_HEIGHT = 100.0f;

    CFlyWordEffectCombin() = default;
    ~CFlyWordEffectCombin() override;

    // Clears the queued texts and the running words' ids (the words themselves go on) and
    // stores the row's parameters; called before every Play.
    void InitParam(engine::Node* pParent, const engine::Vec2& ptAnchor, CFlyWord::EFlyWord eKind,
                   float fDelayStep, float fGap, float fScale);
    // Empty texts are ignored.
    void PushText(const std::string& strText);
    // Starts one word per queued text; nothing without texts.
    void Play(bool bFlag);
    // Stops every running word without calling the completion function.
    void Stop();
    // Called with 0 when the last running word of a row has ended.
    void SetCompletion(std::function<void(int)> fnDone) { m_fnDone = std::move(fnDone); }

    void OnFlyWordEnd(int nId);

    const std::set<int>& GetRunningWords() const { return m_setRunning; }
    float GetStartX() const { return m_fStartX; }
    float GetHeight() const { return m_fHeight; }

private:
    engine::Node* m_pParent = nullptr;
    engine::Vec2 m_ptAnchor;
    CFlyWord::EFlyWord m_eKind = CFlyWord::FLY_WORD_OTHER;
    float m_fDelayStep = 0.0f;
    float m_fGap = 0.0f;
    float m_fScale = 1.0f;
    float m_fStartX = NOT_COMPUTED;
    float m_fHeight = NOT_COMPUTED;
    std::vector<std::string> m_vTexts;
    std::set<int> m_setRunning;
    std::function<void(int)> m_fnDone;
};
