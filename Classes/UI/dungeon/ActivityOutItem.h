#pragma once

#include <cstdint>
#include <string>

#include "engine/Color3B.h"
#include "engine/Ref.h"
#include "engine/Widget.h"

namespace engine
{
class Layout;
}

// One activity tile of the activity list: a clone of row template 131 with its opening text,
// its time text and its picture button, which carries the activity id while it is open.
class CActivityOutItem : public engine::Ref
{
public:
    static const int TAG_PICTURE = 6;
    static const int TAG_TIME = 9;
    static const int TAG_OPENING = 10;

    CActivityOutItem() = default;
    ~CActivityOutItem() override;
    CActivityOutItem(const CActivityOutItem&) = delete;
    CActivityOutItem& operator=(const CActivityOutItem&) = delete;

    // Clones the template once and listens on the picture button; false without it.
    bool InitUI();
    void ReleaseUI();
    void SetOpening(const std::string& strText);
    void SetOpenTime(const std::string& strText);
    void SetColor(const engine::Color3B& color);
    void SetActivityPic(const std::string& strPicture);
    // White in window, else the closed-tile tint.
    void SetCanUse(bool bInWindow);
    // The picture button's user data: the activity id, or -1 for a tile not in window.
    void SetActivityId(int nUserData);
    engine::Layout* GetRoot() const { return m_pRoot; }
    engine::Widget* GetPicture() const { return m_pPicture; }

    // The sort fields.
    int m_nInWindow = 0;
    uint64_t m_uKey = 0;
    int m_nActivityId = 0;

    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    void OnPicture(engine::Ref* pSender, engine::TouchEventType eType);

    static engine::Layout* m_pTemplate;

    engine::Layout* m_pRoot = nullptr;
    engine::Widget* m_pOpening = nullptr;
    engine::Widget* m_pTime = nullptr;
    engine::Widget* m_pPicture = nullptr;
};
