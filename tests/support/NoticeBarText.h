#pragma once

#include <string>

#include "engine/RichText.h"

#include "UI/social/NoticeUI.h"

namespace testsupport
{
// The words of the notice bar's moving line; "" when none moves.
inline std::string MovingNoticeText(const CNoticeUI& bar)
{
    for (const CNoticeUI::SLine& line : bar.GetLines())
    {
        if (line.bIdle)
            continue;
        std::string strText;
        for (engine::RichElement* pElement : line.pText->getElements())
            if (auto* pPart = dynamic_cast<engine::RichElementText*>(pElement))
                strText += pPart->getText();
        return strText;
    }
    return "";
}
} // namespace testsupport
