#pragma once

#include <vector>

#include "engine/Ref.h"

class CBaseAction;
class CEffectBaseEvent;

namespace engine
{
class LoadingBar;
}

// What runs on one battle position: the floating words shown above it (new words push
// older ones up; at most configuration int 1 are shown) and the card actions on its panel
// (a new run of an action stops the older runs of the same action).
class CCardInfo : public engine::Ref
{
public:
    explicit CCardInfo(int nPos)
        : m_nPos(nPos)
    {
    }

    int GetPos() const { return m_nPos; }

    // A word of this card has just been shown.
    void AddFlyWord(CEffectBaseEvent* pWord);
    void DelWord(int nId);
    void CheckWord();

    void AddAction(CBaseAction* pAction);
    void DelAction(int nId);
    void OnActionStart(int nId);

    // The health bars (tag 2) of the panel copies that running bone actions show.
    std::vector<engine::LoadingBar*> GetLoadingBar() const;

    const std::vector<int>& GetActions() const { return m_vecAction; }
    const std::vector<int>& GetWords() const { return m_vecWord; }

private:
    int m_nPos;
    std::vector<int> m_vecAction;
    std::vector<int> m_vecWord;
};
