#pragma once

namespace nook {

class Engine;

/// Opens the window and runs the engine in it until the player, the game or the system ends it,
/// then shuts the engine down. Returns the program's exit status.
int RunInWindow(Engine& engine);

}  // namespace nook
