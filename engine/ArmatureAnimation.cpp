/*
 * Plays key-framed movements on an armature's bones. Starting or jumping sets the current movement
 * and a fractional frame position and poses the bones at once; update() then moves the position
 * on, fires events, handles the end or the wrap and poses again. Handlers run in the middle of
 * update(), so play, stop and jumps raise a generation counter, and update() gives up its own pass
 * when the counter has changed under it. Jumps and posing do nothing until a movement has been
 * chosen.
 */
#include "engine/ArmatureAnimation.h"

#include <cmath>

#include "engine/Armature.h"
#include "engine/Bone.h"
#include "engine/SelectorCallback.h"

namespace engine
{

namespace
{

// getCurrentMovementID() returns a reference, so the "no movement" answer needs a string that
// outlives the call.
const std::string EMPTY;

float lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

} // namespace

ArmatureAnimation::ArmatureAnimation(Armature* pArmature)
    : m_pArmature(pArmature)
{
}

// Null until the first successful play, as the index starts at -1. The pointer leads into the
// armature's shared data.
const MovementData* ArmatureAnimation::movement() const
{
    const ArmatureData* pData = m_pArmature->getArmatureData();
    if (pData == nullptr || m_nMovement < 0 || m_nMovement >= static_cast<int>(pData->movements.size()))
    {
        return nullptr;
    }
    return &pData->movements[static_cast<std::size_t>(m_nMovement)];
}

void ArmatureAnimation::play(const std::string& strName, int nDurationTo, int nLoop)
{
    const ArmatureData* pData = m_pArmature->getArmatureData();
    int nIndex = pData != nullptr ? pData->findMovement(strName) : -1;
    if (nIndex >= 0)
    {
        playWithIndex(nIndex, nDurationTo, nLoop);
    }
}

void ArmatureAnimation::playWithIndex(int nIndex, int nDurationTo, int nLoop)
{
    const ArmatureData* pData = m_pArmature->getArmatureData();
    if (pData == nullptr || nIndex < 0 || nIndex >= static_cast<int>(pData->movements.size()))
    {
        return;
    }
    const MovementData& data = pData->movements[static_cast<std::size_t>(nIndex)];
    m_nMovement = nIndex;
    m_fFrame = 0.0f;
    // A negative nLoop takes the movement's own setting; 0 plays once, and 2 loops just as 1 does.
    m_bLoop = nLoop < 0 ? data.loop : nLoop != 0;
    m_nDurationTo = nDurationTo < 0 ? data.durationTo : nDurationTo;
    m_bPlaying = true;
    m_bPaused = false;
    m_bComplete = false;
    // MOVEMENT_START waits for the next update(), while applyFrame() below already shows frame 0,
    // so no handler runs inside this call.
    m_bStartPending = true;
    ++m_nGeneration;
    applyFrame();
}

void ArmatureAnimation::pause()
{
    m_bPaused = true;
}

void ArmatureAnimation::resume()
{
    m_bPaused = false;
}

void ArmatureAnimation::stop()
{
    m_bPlaying = false;
    m_bPaused = false;
    // Stopping before the first update drops the start event. The movement and frame stay, so
    // gotoAndPlay() can still go on from here.
    m_bStartPending = false;
    ++m_nGeneration;
}

void ArmatureAnimation::gotoAndPlay(int nFrame)
{
    const MovementData* pMovement = movement();
    if (pMovement == nullptr)
    {
        return;
    }
    // Clamped to the movement: with 30 frames, -5 becomes 0 and 45 becomes 30. A start event still
    // pending from play() is left pending.
    m_fFrame = static_cast<float>(nFrame < 0 ? 0 : nFrame > pMovement->frames ? pMovement->frames : nFrame);
    m_bPlaying = true;
    m_bPaused = false;
    m_bComplete = false;
    ++m_nGeneration;
    applyFrame();
}

void ArmatureAnimation::gotoAndPause(int nFrame)
{
    gotoAndPlay(nFrame);
    if (movement() != nullptr)
    {
        // Set after the jump, because gotoAndPlay() clears the pause.
        m_bPaused = true;
    }
}

const std::string& ArmatureAnimation::getCurrentMovementID() const
{
    const MovementData* pMovement = movement();
    return pMovement != nullptr ? pMovement->name : EMPTY;
}

int ArmatureAnimation::getCurrentFrameIndex() const
{
    return static_cast<int>(m_fFrame);
}

int ArmatureAnimation::getRawDuration() const
{
    const MovementData* pMovement = movement();
    return pMovement != nullptr ? pMovement->frames : 0;
}

int ArmatureAnimation::getMovementCount() const
{
    const ArmatureData* pData = m_pArmature->getArmatureData();
    return pData != nullptr ? static_cast<int>(pData->movements.size()) : 0;
}

void ArmatureAnimation::setMovementEventCallFunc(Ref* pTarget, SEL_MovementEventCallFunc selector)
{
    m_movementCallback = selectorCallback(pTarget, selector);
}

void ArmatureAnimation::setFrameEventCallFunc(Ref* pTarget, SEL_FrameEventCallFunc selector)
{
    m_frameCallback = selectorCallback(pTarget, selector);
}

void ArmatureAnimation::fireMovement(MovementEventType eType)
{
    if (m_movementCallback)
    {
        // The callback and the name are copied because the handler may install another callback or
        // start another movement while this one is still running.
        std::function<void(Armature*, MovementEventType, const std::string&)> callback = m_movementCallback;
        std::string strName = getCurrentMovementID();
        callback(m_pArmature, eType, strName);
    }
}

void ArmatureAnimation::update(float dt)
{
    const MovementData* pMovement = movement();
    if (!m_bPlaying || m_bPaused || pMovement == nullptr)
    {
        return;
    }
    // A handler may play another movement, stop, or drop the armature: each event is
    // followed by a check that this play is still the one running.
    m_pArmature->retain();
    unsigned nGeneration = m_nGeneration;
    // Remembered before the flag is cleared; the event loop needs it to fire events at frame 0.
    bool bJustStarted = m_bStartPending;
    if (m_bStartPending)
    {
        m_bStartPending = false;
        fireMovement(MOVEMENT_START);
        if (nGeneration != m_nGeneration)
        {
            m_pArmature->release();
            return;
        }
    }
    const float fFrames = static_cast<float>(pMovement->frames);
    float fPrevious = m_fFrame;
    float fStep = dt * m_pArmature->getArmatureData()->frameRate * pMovement->speed * m_fSpeedScale;
    // At 60 frames a second, speed 1 and scale 0.5, a dt of 0.1 moves 3 frames. A negative or NaN
    // step counts as 0, so time never runs backwards.
    m_fFrame += fStep > 0.0f ? fStep : 0.0f;

    if (m_frameCallback)
    {
        for (const MovementEventData& event : pMovement->events)
        {
            float fAt = static_cast<float>(event.frame);
            // The span excludes its start and includes its end: going from 4.2 to 5.1 fires an
            // event at 5, and the next step from 5.1 does not repeat it.
            bool bReached = (fPrevious < fAt || (bJustStarted && event.frame == 0)) && fAt <= m_fFrame;
            if (bReached)
            {
                std::function<void(Bone*, const std::string&, int, int)> callback = m_frameCallback;
                callback(nullptr, event.name, event.frame, static_cast<int>(m_fFrame));
                if (nGeneration != m_nGeneration)
                {
                    m_pArmature->release();
                    return;
                }
            }
        }
    }

    if (m_fFrame >= fFrames)
    {
        if (m_bLoop)
        {
            int nWraps = 0;
            // One length is taken off per round, each with its own event: with 10 frames, position
            // 25 becomes 15, then 5, and fires twice. A movement of length 0 fires once per
            // update, and the cap of 1000 rounds bounds the work of one huge step.
            do
            {
                m_fFrame = fFrames > 0.0f ? m_fFrame - fFrames : 0.0f;
                applyFrame();
                fireMovement(MOVEMENT_LOOP_COMPLETE);
                if (nGeneration != m_nGeneration)
                {
                    m_pArmature->release();
                    return;
                }
            } while (fFrames > 0.0f && m_fFrame >= fFrames && ++nWraps < 1000);
        }
        else
        {
            m_fFrame = fFrames;
            // The state is settled before the event, so a handler sees isComplete() and may start
            // another movement, which the return below then leaves untouched.
            m_bComplete = true;
            m_bPlaying = false;
            applyFrame();
            fireMovement(MOVEMENT_COMPLETE);
            m_pArmature->release();
            return;
        }
    }
    applyFrame();
    m_pArmature->release();
}

void ArmatureAnimation::applyFrame()
{
    const MovementData* pMovement = movement();
    if (pMovement == nullptr)
    {
        return;
    }
    for (Bone* pBone : m_pArmature->getBoneList())
    {
        auto it = pMovement->bones.find(pBone->getName());
        if (it == pMovement->bones.end() || it->second.empty())
        {
            // A bone without keys goes to the default pose, visible, instead of keeping what the
            // last movement gave it.
            pBone->applyMovementPose(BonePose(), true);
            continue;
        }
        const std::vector<KeyFrameData>& vecKeys = it->second;
        const KeyFrameData* pBefore = &vecKeys.front();
        const KeyFrameData* pAfter = nullptr;
        // Relies on keys in frame order. Of several keys on one frame the last wins; ahead of the
        // first key, both pointers name that key and its pose is held.
        for (const KeyFrameData& key : vecKeys)
        {
            if (static_cast<float>(key.frame) <= m_fFrame)
            {
                pBefore = &key;
            }
            else
            {
                pAfter = &key;
                break;
            }
        }
        BonePose pose = pBefore->pose;
        if (pAfter != nullptr && pAfter->frame > pBefore->frame &&
            static_cast<float>(pBefore->frame) <= m_fFrame)
        {
            // Between keys at 10 and 20, frame 12.5 gives t = 0.25, so an x going from 0 to 8 is
            // 2.
            float t = (m_fFrame - static_cast<float>(pBefore->frame)) /
                      static_cast<float>(pAfter->frame - pBefore->frame);
            pose.x = lerp(pBefore->pose.x, pAfter->pose.x, t);
            pose.y = lerp(pBefore->pose.y, pAfter->pose.y, t);
            pose.scaleX = lerp(pBefore->pose.scaleX, pAfter->pose.scaleX, t);
            pose.scaleY = lerp(pBefore->pose.scaleY, pAfter->pose.scaleY, t);
            // Degrees are mixed as plain numbers: halfway from 350 to 10 is 180, not 0.
            pose.rotation = lerp(pBefore->pose.rotation, pAfter->pose.rotation, t);
        }
        // Visibility is not mixed; it holds from the earlier key until the next one is reached.
        pBone->applyMovementPose(pose, pBefore->visible);
    }
}

} // namespace engine
