#pragma once

#include <string>
#include <vector>

/// Each of these prints its rows of the table, or throws.
namespace nook::playtest {

// A frame's time is the main thread's processor time for update, layout and the draw list, at
// 1080 x 1920. What the graphics card does with that list is not in it.
void MeasureBusyFrame();
void MeasureFrames();
/// In place of the table: a line for each of those games and tours, or for all.
void ListFrames(const std::vector<std::string>& names);

/// Must come first, while the process has done nothing else.
void MeasureMemory();
void MeasurePlaytestSpeed();

// These run the real program, and need a display.
void MeasureStart();
void MeasureStillScreen();
/// Screens where little moves, beside an empty window that draws as often.
void MeasureMovingScreens();
void MeasureFullMotion();
/// Frames drawn where they changed against the same drawn whole, in real windows.
void MeasurePictures();

}  // namespace nook::playtest
