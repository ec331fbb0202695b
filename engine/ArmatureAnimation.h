#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ArmatureData.h"
#include "engine/Ref.h"

namespace engine
{

class Armature;
class Bone;

// Movement events, with the armature and the movement's name.
enum MovementEventType
{
    MOVEMENT_START = 0,         // the first frame after play
    MOVEMENT_COMPLETE = 1,      // a movement that does not loop reached its last frame
    MOVEMENT_LOOP_COMPLETE = 2, // a looping movement came round again
};

using SEL_MovementEventCallFunc = void (Ref::*)(Armature* pArmature, MovementEventType eType,
                                                const std::string& strMovement);
using SEL_FrameEventCallFunc = void (Ref::*)(Bone* pBone, const std::string& strEvent, int nOriginFrame,
                                             int nCurrentFrame);
#define movementEvent_selector(_SELECTOR) (engine::SEL_MovementEventCallFunc)(&_SELECTOR)
#define frameEvent_selector(_SELECTOR) (engine::SEL_FrameEventCallFunc)(&_SELECTOR)

// Plays an armature's movements. A movement of n frames lasts n / (frame rate x its
// speed x the speed scale) seconds of the armature's updates, which the scheduler
// scales by its time scale; at speed 0 it stands still. Events fire from the updates,
// never from inside play(), so a handler may play, stop or remove the armature.
class ArmatureAnimation : public Ref
{
public:
    explicit ArmatureAnimation(Armature* pArmature);

    // nDurationTo and nLoop of -1 take the movement's own values; a loop of 0 plays
    // once, any other value loops. An unknown name or index plays nothing.
    void play(const std::string& strName, int nDurationTo = -1, int nLoop = -1);
    void playWithIndex(int nIndex, int nDurationTo = -1, int nLoop = -1);
    void pause();
    void resume();
    void stop();
    // Jumps to a frame and goes on playing, or holds it.
    void gotoAndPlay(int nFrame);
    void gotoAndPause(int nFrame);

    void setSpeedScale(float fScale) { m_fSpeedScale = fScale < 0.0f ? 0.0f : fScale; }
    float getSpeedScale() const { return m_fSpeedScale; }
    bool isPlaying() const { return m_bPlaying && !m_bPaused; }
    bool isPaused() const { return m_bPaused; }
    bool isComplete() const { return m_bComplete; }
    bool isLoop() const { return m_bLoop; }
    int getDurationTo() const { return m_nDurationTo; }
    const std::string& getCurrentMovementID() const;
    int getCurrentMovementIndex() const { return m_nMovement; }
    int getCurrentFrameIndex() const;
    float getCurrentFrame() const { return m_fFrame; }
    // Frames of the current movement (0 without one).
    int getRawDuration() const;
    int getMovementCount() const;

    void setMovementEventCallFunc(Ref* pTarget, SEL_MovementEventCallFunc selector);
    void
    setMovementEventCallFunc(std::function<void(Armature*, MovementEventType, const std::string&)> callback)
    {
        m_movementCallback = std::move(callback);
    }
    void setFrameEventCallFunc(Ref* pTarget, SEL_FrameEventCallFunc selector);
    void setFrameEventCallFunc(std::function<void(Bone*, const std::string&, int, int)> callback)
    {
        m_frameCallback = std::move(callback);
    }

    // Advances by dt seconds (the armature's update calls it).
    void update(float dt);
    // Poses the bones for the current frame.
    void applyFrame();

private:
    const MovementData* movement() const;
    void fireMovement(MovementEventType eType);

    Armature* m_pArmature; // the owner
    int m_nMovement = -1;
    float m_fFrame = 0.0f;
    float m_fSpeedScale = 1.0f;
    bool m_bPlaying = false;
    bool m_bPaused = false;
    bool m_bComplete = false;
    bool m_bLoop = false;
    bool m_bStartPending = false;
    unsigned m_nGeneration = 0; // changes with every play, stop and jump
    int m_nDurationTo = 0;
    std::function<void(Armature*, MovementEventType, const std::string&)> m_movementCallback;
    std::function<void(Bone*, const std::string&, int, int)> m_frameCallback;
};

} // namespace engine
