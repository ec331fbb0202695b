#pragma once

#include <set>

#include "UI/framework/EffectCombinEvent.h"

// An effect combination on a card of the battle scene whose parts stay on the card while
// it moves. Each part waits for its start time in a plain wait of its own and then starts
// at the card's bind point; while the combination runs on a card with a battle position,
// a 0.02 s wait moves every part to the card's bind point again. It ends when no part runs and none waits to start;
// stopping it (or its end) stops the waits first, so no part starts and no position
// update runs afterwards.
class CEffectCombinFollowEvent : public CEffectCombinEvent
{
public:
    static constexpr float POSITION_INTERVAL = 0.02f;

    CEffectCombinFollowEvent(int nCombinId, engine::Node* pParent, const engine::Vec2& ptPos, float fRotation,
                             float fDelay, bool bFlag);
    ~CEffectCombinFollowEvent() override;

    void StartPlay() override;
    void StopPlay() override;
    void SingleEffectDone(int nId) override;

    // The end callback of a part's start wait; its first user tag is the part's index.
    void OnWaitEnd(int nId);
    void OnSetPosWaitEnd(int nId);

    // The card panel the parts follow (retained while set).
    void SetFollow(engine::Node* pFollow);
    void SetTypeId(int nTypeId) { m_nTypeId = nTypeId; }
    void SetUpToDown(bool bUpToDown) { m_bUpToDown = bUpToDown; }
    // The card's position on the battle scene; 0 means none (no position updates).
    void SetBattlePos(int nBattlePos) { m_nBattlePos = nBattlePos; }

    engine::Node* GetFollow() const { return m_pFollow; }
    int GetPendingWaits() const { return m_nPendingWaits; }
    int GetPosWaitId() const { return m_nPosWaitId; }

private:
    void CalPlayPos();
    void CreateSetPosWait();
    // Moves every running part to the position.
    void MovePartsTo(const engine::Vec2& ptPos);
    // Stops the position wait and the start waits that have not run out.
    void StopWaits();
    void CheckEnd();
    // The bind point of the type id on the followed card, at the card's current place,
    // size and scale; (0, 0) without one.
    engine::Vec2 FindCardBindPos() const;

    const CEffectCombin* m_pRow = nullptr;
    engine::Node* m_pFollow = nullptr;
    int m_nTypeId = 0;
    bool m_bUpToDown = false;
    int m_nPendingWaits = 0;
    std::set<int> m_setPendingWaits;
    int m_nPosWaitId = 0;
    int m_nBattlePos = 0;
    bool m_bEnded = false;
};
