#pragma once

namespace nook {

class Engine;

/// Makes a new engine into Mindnook: its scenes, games and long-lived services. No scene is open
/// yet.
void InstallApp(Engine& engine);

/// Opens the first scene, as a player's launch does.
void LaunchApp(Engine& engine);

}  // namespace nook
