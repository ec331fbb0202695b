#pragma once

// A mail's kind: 0 is a player's mail; any other value is a system mail titled by the mail
// table's row of that id.
enum EMailType
{
    EMailType_Player = 0,
};
