#pragma once

#include <string>
#include <vector>

#include "ui/surfaces.h"

// Small movements and pieces that several screens of the hub share.
namespace nook::hub {

inline constexpr char kGemEmoji[] = "💎";
/// The opacity of what is out of use while a prop or a guide has the player's attention.
inline constexpr float kDimmed = 0.25f;

/// "💎 5".
std::string GemsText(int amount);
/// "💎 +5".
std::string GemsGainText(int amount);

/// Scales to `peak` and back, `seconds` each way, for ever.
Tween Throb(Node& node, float peak, float seconds);

/// The hand with which the guides show a tap or a drag. It is hidden while it has nothing to show.
class GuideFinger : public ui::Finger {
 public:
  struct Stroke {
    Vec2 to;
    float seconds;
  };

  /// From the centre of a block to where the fingertip leaves its number in sight.
  static constexpr Vec2 kOffset{30, 36};

  GuideFinger();

  /// Bobs on a point of its parent.
  void PointAt(Vec2 point, float rise_seconds = 0.5f);
  /// Moves through the strokes from `start`, rests, and begins again.
  void Trace(Vec2 start, const std::vector<Stroke>& strokes, float rest_seconds);
  void Stop();

 private:
  void ShowAt(Vec2 point);
};

/// The time until the next video, with an icon that wobbles once one can be watched. It stays
/// hidden until it is told of one.
class VideoTimer : public Node {
 public:
  VideoTimer();

  void OnRefreshAdsTimer(const std::string& timer, bool is_watch);

 private:
  void StopAdsTipsAni();
  void PlayAdsTipAni();

  Icon& icon_;
  Label& timer_;
};

}  // namespace nook::hub
