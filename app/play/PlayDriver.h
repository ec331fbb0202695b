#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "UI/framework/UIType.h"

class CUIBase;

namespace engine
{
class Widget;
}

namespace play
{

// Plays the main road as a player would, only through the engine's input: touches at a
// control's centre (mapped to a screen point through the GL view) and key events. It may read
// the game's state to decide (which option is right), never calls a handler. Called before
// every frame on the main thread: it waits for each screen of the road to be visible, prints
// "reached <type> <class>" once for it and acts; it also paces the frames to real time while the
// game waits on something outside (the wait panel, an HTTP request, the SDK's login).
class CPlayDriver
{
public:
    struct SOptions
    {
        bool bAnswerWrong = false; // lose the fight: every answer wrong, no revive
        // Frames a screen stays visible before the driver acts on it (its entry animations).
        int nSettleFrames = 12;
        // Frames after a touch before the next one on the same step.
        int nTouchGapFrames = 20;
    };
    using Printer = std::function<void(const std::string&)>;

    CPlayDriver(const SOptions& options, Printer print);

    void BeforeFrame();
    // The road's end was reached.
    bool IsFinished() const { return m_nStep >= m_vSteps.size(); }
    // "<type> <name>" of the screen the driver waits for ("" once finished).
    std::string GetWaitingFor() const;
    const std::vector<std::string>& GetReached() const { return m_vReached; }

    // The screen point of a control's centre.
    static bool ScreenCentre(engine::Widget* pWidget, float& fX, float& fY);
    // A touch that begins and ends at the control's centre; false when the control is not
    // shown.
    static bool Touch(engine::Widget* pWidget);

private:
    struct SStep
    {
        EUIType eScreen;
        const char* szName;
        // Extra condition before acting (default: none).
        std::function<bool()> ready;
        // One attempt; true when the step is done. Null: done once reached.
        std::function<bool(CPlayDriver&)> act;
        bool bPrint = true;
        // Once reached, the road has moved past the step even if its screen is gone (default:
        // never).
        std::function<bool()> passed = nullptr;
    };

    void BuildRoad();
    void Pace();
    bool ScreenShown(EUIType eType) const;
    void Reach(const SStep& step);
    void Advance();
    // The fight's one attempt: a bead, then the right (or a wrong) option.
    bool PlayExchange();

    SOptions m_options;
    Printer m_print;
    std::vector<SStep> m_vSteps;
    size_t m_nStep = 0;
    bool m_bReached = false;
    int m_nVisibleFrames = 0;
    int m_nGap = 0;
    std::vector<std::string> m_vReached;
    std::chrono::steady_clock::time_point m_lastFrame;
};

} // namespace play
