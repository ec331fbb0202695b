#pragma once

#include <string>

// Sender of the recharge requests; class-level operations, no state. Each request follows
// the game server's link check, goes on the current connection and is not kept for resend.
class CRechargeSend
{
public:
    // Starts the purchase of a recharge pack along the platform's road: the publisher
    // SDK's pay (strategy 2), request 201 (strategies 4 to 8), the store (game-configuration
    // integer 42 at 2) or request 198 for the web payment.
    static void SendRechargeInfo(int nPack);
    // Request 202, a poll of the recharge result, without the wait panel: one byte 0.
    static bool UpdateRecharge();
    // Request 199, a completed store payment, with the wait panel: the counted order text.
    static bool RequestChargeOrder(const std::string& strOrder);

private:
    // Requests 198 and 201: u32 pack id, with the wait panel.
    static bool SendPack(unsigned short uMsgId, int nPack);
};
