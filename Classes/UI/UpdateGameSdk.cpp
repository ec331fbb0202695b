/*
 * Confirming hands over to the update SDK's download call.
 */
#include "UpdateGameSdk.h"

#include "UpdateSdk.h"

void CUpdateGameSdk::OnClickConfirBtn()
{
    CUpdateSdk::GetInstance()->DownSdkUrl();
}
