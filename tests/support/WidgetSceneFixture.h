#pragma once

#include <string>
#include <vector>

#include "support/BattleFixture.h"
#include "support/TempDir.h"

namespace engine
{
class ImageView;
class Scene;
class Widget;
}

namespace testsupport
{

// A running scene with the roots that widgets of screens need: the battle fixture's game
// logic, tables and player, and a screen manager with its layers under a main layout.
// Resources are looked up in a folder of the test's own, then in the folders given. The
// game's managers tick after each frame; the shared widget templates are dropped at the
// end.
class WidgetSceneTest : public BattleTest
{
protected:
    // Call from SetUp after writing the test's own resources into m_res.
    void StartScene(const std::vector<std::string>& vExtraSearchPaths = {});
    void TearDown() override;

    // A 40 x 40 picture under the test's folder.
    void WritePng(const std::string& strRelative, int nWidth = 40, int nHeight = 40);
    // Frames of 1/60 s.
    static void Frames(int nCount);
    // Completes the asynchronous picture loads asked for so far.
    static void LoadPictures();
    static bool Shown(engine::Widget* pWidget);
    static std::string Picture(engine::ImageView* pImage);
    // The picture shown, or "-" when the control is hidden.
    static std::string ShownPicture(engine::ImageView* pImage);

    TempDir m_res;
    engine::Scene* m_pScene = nullptr;
};

} // namespace testsupport
