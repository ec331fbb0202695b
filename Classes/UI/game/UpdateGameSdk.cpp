/*
 * Passes the confirm click on to the CUpdateSdk singleton's DownSdkUrl.
 */
#include "UI/game/UpdateGameSdk.h"

#include "game/UpdateSdk.h"

void CUpdateGameSdk::OnClickConfirBtn()
{
    CUpdateSdk::GetInstance()->DownSdkUrl();
}
