#pragma once

#include <string>

namespace engine
{
class Layout;
class TextField;
} // namespace engine

class CInputStrategy;
class CLoginLogic;

// What the account, register and password forms share.

// A form's text field: single-show, in password mode when it holds a password (never shown
// in the clear, also not by a tree dump), and on the focus layer when one is given.
void PrepareAccountField(engine::TextField* pField, CInputStrategy* pInput, bool bPassword);
// Clipping on for a panel that holds a field.
void ClipAccountPanel(engine::Layout* pPanel);
// Game-configuration int 3: whether the account and register forms check their input.
bool AccountChecksOn();
std::string AccountClientVersion();
CLoginLogic* AccountLoginLogic();
// CUIToolHelper::SetTextField through the logic root (an empty text empties the field cleanly).
void SetAccountField(engine::TextField* pField, const std::string& strText);
// A field's text ("" without the field).
std::string AccountFieldText(const engine::TextField* pField);
// A new password and its confirmation: empty (text 62), differing (61), failing the password
// rule (60) each show a message box and return false.
bool CheckAccountPassword(const std::string& strPassword, const std::string& strAgain);
// Shows the message box of the text and returns false.
bool RefuseAccountInput(int nTextId);
