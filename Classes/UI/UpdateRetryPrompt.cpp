/*
 * Confirming retries the download if the updater exists.
 */
#include "UpdateRetryPrompt.h"

#include "UpdateResources.h"

void CUpdateRetryPrompt::OnClickConfirBtn()
{
    if (CUpdateResources* pUpdate = CUpdateResources::GetInstance())
        pUpdate->RetryDownload();
}
