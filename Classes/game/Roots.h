#pragma once

// The one way game code reaches the root singletons. Each accessor reads null while its
// root does not exist (tests build only some of them), and callers that get null do nothing.

#include <string>

#include "UI/framework/UIType.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/TableDataMgr.h"

class CGameLogicMgr;
class CGameNetMgr;
class CMsgCenterMgr;
class CMsgParam;
class Log;
class CPlayer;
class CUIManager;

CGameLogicMgr* Logic();
CUIManager* Screens();
CTableDataMgr* Tables();
CPlayer* ThePlayer();
CGameNetMgr* GameNet();
// The game logic's log.
Log* GameLog();
// The game logic's message centre.
CMsgCenterMgr* MsgCenter();
// Dispatches a message on it; nothing while it is missing.
void PostMsg(const std::string& strKey);
void PostMsg(const std::string& strKey, CMsgParam& param);
void PostMsg(const std::string& strKey, int nValue);
void PostMsg(const std::string& strKey, const char* szText);

// A record of a table by id; null when the table or the record is missing.
template <class T>
T* FindRecord(ETable eTable, int nId)
{
    CTableDataMgr* pTables = Tables();
    return pTables != nullptr ? pTables->GetData<T>(eTable, nId) : nullptr;
}

// A UI text row's text; empty while the tables are missing or on a miss.
std::string UIText(int nTextId);

// A configuration row's value; 0 while the game logic or its configuration is missing.
float ConfigFloat(EConfigType eId);
int ConfigInt(EConfigType eId);

// The account id and the game clock's date text that analytics events start with; empty while
// the account or the clock is missing.
std::string AnalyticsAccountId();
std::string AnalyticsDate();

void ShowPanelDirect(EUIType eType);
void HidePanelDirect(EUIType eType);
