#pragma once

namespace engine
{
class Layout;
}

// A black shade over the whole screen on the screen manager's layer of depth 9, the one
// layer that starts hidden: playing it shows that layer, darkens over configuration float
// 64 and lightens again over the same time, then hides the layer once more. No screen
// plays it at present.
class CSceneShade
{
public:
    static constexpr int LAYER_DEPTH = 9;

    CSceneShade() = default;
    ~CSceneShade();
    CSceneShade(const CSceneShade&) = delete;
    CSceneShade& operator=(const CSceneShade&) = delete;

    // False, and nothing shown, without the layer. A shade that plays starts over.
    bool PlayShade();
    // Ends a playing shade at once: the shade goes and the layer is hidden.
    void StopShade();
    bool IsPlaying() const { return m_pShade != nullptr; }
    engine::Layout* GetShade() const { return m_pShade; }

private:
    // The shade, held while it plays.
    engine::Layout* m_pShade = nullptr;
};
