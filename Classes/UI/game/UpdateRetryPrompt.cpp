/*
 * Confirming retries through CUpdateResources, and does nothing without an instance.
 */
#include "UI/game/UpdateRetryPrompt.h"

#include "game/UpdateResources.h"

void CUpdateRetryPrompt::OnClickConfirBtn()
{
    if (CUpdateResources* pUpdate = CUpdateResources::GetInstance())
        pUpdate->RetryDownload();
}
