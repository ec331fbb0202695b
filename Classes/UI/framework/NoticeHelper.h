#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/Ref.h"

class CNotice;

// The announcements queued for the notice bar, held by the root logic manager.
class CNoticeHelper : public engine::Ref
{
public:
    // Announcements of this type are shown in the notice bar.
    static constexpr int NOTICE_TYPE_BAR = 3;

    struct SNotice
    {
        CNotice* pNotice = nullptr;
        std::string strText;
    };

    CNoticeHelper() = default;

    void NoticeInfo(int nId);
    // Queued only for an existing record of type 3 with a text.
    void NoticeInfo(CNotice* pNotice, const std::string& strText);
    void NoticeNoticeInfo(CNotice* pNotice, const std::string& strText);
    void PushNotice(const SNotice& notice);
    bool PopNotice(SNotice& notice);

    size_t GetNoticeCount() const { return m_listNotice.size(); }

private:
    int m_nSystemNoticeIndex = 0;
    std::list<SNotice> m_listNotice;
    std::vector<SNotice> m_vecSystemNotice;
};
