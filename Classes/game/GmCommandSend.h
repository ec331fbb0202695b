#pragma once

#include <string>

// Sender of the GM commands. Keeps no state.
//
// GM commands are a test channel: they are sent only when the deployment allows them
// (game-configuration row 60 above 0; the sample configuration has 0). The server decides
// on its own whether the player may use them; this switch only keeps the client quiet.
class CGmCommandSend
{
public:
    // Longest command text: its count, zero included, must fit the send buffer's counted
    // bytes (the network logic's frame limit applies on top).
    static const unsigned MAX_COMMAND_BYTES = 32749;

    CGmCommandSend() = default;

    // Whether the game configuration allows GM commands and the GM screen.
    static bool IsGmAllowed();

    // Request 78 with the command as counted text (its zero included), after the link
    // message that opens a fresh connection; not kept for resend, no wait panel. False and
    // nothing sent for an empty command, while GM commands are not allowed, and with one log
    // line for a command longer than MAX_COMMAND_BYTES; else the result of the send.
    bool GmCommandSend(const std::string& strCommand);

    // The tutorial's recovery when a card-advance tutorial lacks its card: the fixed
    // command that marks that tutorial's steps complete ("newbieCom 39 44", "newbieCom 72
    // 75" or "newbieCom 76 79" for the keys 39, 72 and 76), sent whatever the GM switch;
    // false and nothing sent for any other key. The server must allow exactly these ranges,
    // and only while the player lacks those steps.
    bool NewbieStepSend(int nKey);

private:
    static bool SendCommand(const std::string& strCommand);
};
