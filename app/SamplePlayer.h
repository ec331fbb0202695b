#pragma once

// The desktop client's sample player: a player record filled as the login replies would
// fill it (through the same setters), then the end of the login, so that the main screen
// can be looked at without a game server. Not part of the game.
namespace sampleplayer
{

// Fills the record and enters the main screen; false (nothing done) until the player
// record, the game-logic root and the screen manager exist.
bool ShowMainScreen();

} // namespace sampleplayer
