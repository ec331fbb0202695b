#pragma once

#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine
{
class Node;
}

class CEffectCombinEvent;

// Plays an effect combination on a node and moves each of its announced parts, as it
// starts, from the node's position to a target point; a part ends when its move does.
// The last target, duration and node are the ones every later start uses.
class CEffectMoveHelper : public engine::Ref
{
public:
    CEffectMoveHelper() = default;
    ~CEffectMoveHelper() override;
    CEffectMoveHelper(const CEffectMoveHelper&) = delete;
    CEffectMoveHelper& operator=(const CEffectMoveHelper&) = delete;

    // The combination played through the effect manager; null when it could not be played.
    CEffectCombinEvent* PlayMoveEffect(int nCombinId, engine::Node* pNode, const engine::Vec2& ptTarget,
                                       float fDuration);
    // The trigger callback: a started particle or armature part moves to the target.
    void OnEffectStartPlay(int nId);
    // The end of a move: the part it moved is stopped.
    void OnEffectEndPlay(int nId);

private:
    engine::Vec2 m_ptTarget;
    float m_fDuration = 0.0f;
    // Retained while stored.
    engine::Node* m_pNode = nullptr;
};
