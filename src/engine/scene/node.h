#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/input/events.h"
#include "engine/motion/step.h"
#include "engine/motion/tween.h"
#include "engine/scene/handle.h"
#include "engine/scene/layout.h"

namespace nook {

class Canvas;
class Engine;

/// How large a node that takes touches must be; the playtest audit checks it.
enum class TouchRole {
  kButton,
  /// A board cell or a key, which may be smaller than a button.
  kCell,
  /// A backdrop, drop zone or whole board: any size, and controls may lie on it.
  kArea,
};

/// A box in the scene tree. It draws nothing itself; it arranges its children, takes touches and
/// owns whatever is started through it: tweens, delayed calls, steps and subscriptions die with it.
///
/// A node builds its children in its constructor, where it has no parent and no size yet. Whatever
/// needs those belongs in OnStart().
class Node {
 public:
  explicit Node(Layout layout = {});
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  Engine& engine() const { return engine_; }

  // --- The tree. Later children are drawn over earlier ones. ---

  template <class T = Node, class... Args>
  T& Add(Args&&... args) {
    return Add<T>(Place{}, std::forward<Args>(args)...);
  }
  template <class T = Node, class... Args>
  T& Add(Place place, Args&&... args) {
    return static_cast<T&>(
        Adopt(std::unique_ptr<Node>(new T(std::forward<Args>(args)...)), std::move(place)));
  }
  /// What `place` leaves open stays as the child's constructor set it.
  Node& Adopt(std::unique_ptr<Node> child, Place place = {});
  Node& AddRow(float gap, Place place = {});
  Node& AddColumn(float gap, Place place = {});
  /// Takes up the room left in a row or column.
  Node& AddSpacer(float weight = 1);

  /// Handles read as empty and nothing of it runs from now on; the memory goes at the end of the
  /// frame, so this is safe inside any callback.
  void Destroy();
  void DestroyChildren();
  bool destroyed() const { return !*alive_; }
  const std::shared_ptr<bool>& life() const { return alive_; }

  const std::string& name() const { return place_.name; }
  void SetName(std::string name) { place_.name = std::move(name); }
  Node* parent() const { return parent_; }
  /// A copy, so the loop over it may add, move and destroy.
  std::vector<Node*> children() const;
  /// The first descendant of that name, active or not.
  Node* Find(std::string_view name) const;
  /// Whether this is `ancestor` or lies inside it.
  bool IsWithin(const Node& ancestor) const;
  template <class T>
  T* FindAncestor() const {
    Node* node = parent_;
    while (node != nullptr && dynamic_cast<T*>(node) == nullptr) node = node->parent_;
    return dynamic_cast<T*>(node);
  }

  int sibling_index() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  void SendToBack() { SetSiblingIndex(0); }

  /// Moves into the layout of `parent`, at `index` or last. It stays where it is on screen until
  /// Settle() takes it to its new place.
  void MoveInto(Node& parent, int index = -1);
  /// Moves on top of `parent` and out of any layout, as it is on screen. For dragging and flying.
  void FloatIn(Node& parent);

  // --- State. Each of these also holds for everything inside the node. ---

  /// An inactive node is not drawn or laid out and gets no frame functions or input; its tweens,
  /// delayed calls and steps go on.
  void SetActive(bool active);
  bool active() const { return active_; }
  bool active_in_tree() const { return enabled_; }
  /// Active, and neither transparent nor at scale 0. What cannot be seen takes no touches.
  bool IsVisible() const;

  void SetOpacity(float opacity);
  float opacity() const { return opacity_; }
  float WorldOpacity() const;
  /// When off, touches stop here but run no handler.
  void SetInteractable(bool interactable);
  bool interactable() const { return interactable_; }
  bool IsInteractable() const;
  /// When off, touches pass through to what lies beneath.
  void SetBlocksTaps(bool blocks) { blocks_taps_ = blocks; }
  bool blocks_taps() const { return blocks_taps_; }
  /// Cuts drawing and touches off at the node's edges.
  void SetClips(bool clips);
  bool clips() const { return clips_; }

  /// The main colour of whatever the node draws. Children keep their own.
  void SetColor(Color color);
  Color color() const { return color_; }

  // --- Size and place. ---

  const Layout& layout() const { return layout_; }
  void SetLayout(const Layout& layout);
  const Place& place() const { return place_; }
  void SetSize(Length width, Length height);
  void SetWidth(Length width) { SetSize(width, place_.height); }
  void SetHeight(Length height) { SetSize(place_.width, height); }
  void SetMinHeight(float height);
  void SetAlign(Align align);
  void SetMargin(Insets margin);
  /// Leaves its parent's row, column or grid, and lies over the whole of it.
  void SetOverlay();

  /// These bring the layout up to date first.
  Vec2 size() const;
  /// The node's own box: from 0, 0 to its size.
  Rect bounds() const { return Rect::At({}, size()); }
  /// Where the pivot is, from the parent's top left corner.
  Vec2 position() const;
  void SetPosition(Vec2 position);
  /// How far the node stands from where the layout put it.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  Vec2 scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  /// Degrees, clockwise.
  float rotation() const { return rotation_; }
  void SetRotation(float degrees);
  /// The point it turns and scales about, from 0, 0 (top left) to 1, 1. The centre by default.
  void SetPivot(Vec2 pivot);

  /// World space is the canvas, in units from its top left corner.
  Affine WorldTransform() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  Rect WorldRect() const { return WorldTransform().Apply(bounds()); }
  Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }

  // --- Input. ---

  /// Asking for the handlers makes the node catch touches.
  PointerHandlers& pointer();
  const PointerHandlers* handlers() const { return handlers_.get(); }
  void OnTap(Action action);
  /// The back key runs the action of the topmost visible node that has one.
  void OnBack(Action action) { on_back_ = std::move(action); }
  /// Catches every touch inside its box, and keeps the back key from what lies beneath.
  void SetModal();
  void SetTouchRole(TouchRole role) { touch_role_ = role; }
  TouchRole touch_role() const { return touch_role_; }
  /// Touching this node leaves the focus where it is, as the keys of a keyboard must.
  void SetKeepsFocus() { keeps_focus_ = true; }

  // --- Time. ---

  /// A delayed call. It follows the tween scale only; a delay of 0 runs in the next frame.
  Tween After(float seconds, Action action);
  Tween AfterReal(float seconds, Action action);
  Task Run(Step step);
  /// Calls `update` with the frame's game time while the node is active. Kill it when it has
  /// nothing to do, so that the program can sleep.
  Task EachFrame(std::function<void(float)> update);
  /// The same, after all steps and tweens have moved.
  Task EachFrameLate(std::function<void(float)> update);
  /// Holds a subscription or a request until the node is destroyed.
  void Keep(Connection connection) { connections_.push_back(std::move(connection)); }
  template <class... Args, class Listener>
  void Listen(Signal<Args...>& signal, Listener listener) {
    Keep(signal.Connect([this, listener = std::move(listener)](Args... args) {
      if (!destroyed()) listener(args...);
    }));
  }

  Tween MoveTo(Vec2 position, float seconds);
  Tween MoveBy(Vec2 distance, float seconds) { return OffsetTo(distance, seconds).Relative(); }
  Tween MoveToWorld(Vec2 world, float seconds);
  Tween OffsetTo(Vec2 offset, float seconds);
  /// Glides to the place and size that the layout gives it.
  Tween Settle(float seconds);
  /// Moves in an arc that rises `height` above the straight way.
  Tween JumpTo(Vec2 position, float height, float seconds);
  /// Moves through the points at an even speed, starting where it is.
  Tween MoveAlong(std::vector<Vec2> path, float seconds);
  Tween ScaleTo(TweenValue scale, float seconds);
  Tween RotateTo(float degrees, float seconds);
  Tween FadeTo(float opacity, float seconds);
  Tween ColorTo(Color color, float seconds);
  /// Shakes from side to side, dying away, and always ends where it began.
  Tween Shake(float seconds, float strength = 16);
  /// Hands `set` each value on the way.
  Tween Animate(float from, float to, float seconds, std::function<void(float)> set);
  /// A tween of any property, which `get` reads when the tween starts.
  Tween TweenTo(TweenValue to, float seconds, std::function<TweenValue()> get,
                std::function<void(const TweenValue&)> set);
  Sequence NewSequence();

  /// The node's own tweens and delayed calls; not its children's.
  void KillTweens();
  void CompleteTweens();
  bool IsTweening() const;
  /// Kills its steps and frame functions as well.
  void CancelAll();

  /// Asks for a new picture. Call it when something that Draw() shows has changed.
  void Redraw() const;

 protected:
  /// It became active in a scene, by its own switch or an ancestor's.
  virtual void OnEnable() {}
  /// Once, after its creator has set it up and before it is first drawn.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// At the end of the frame in which it was destroyed, while its children are still there.
  virtual void OnDestroy() {}
  virtual void OnQuit() {}
  /// The layout gave it a new size, and has arranged its children.
  virtual void OnResize() {}

  /// Draw in the node's own box: Draw() under the children, DrawOver() over them.
  virtual void Draw(Canvas& /*canvas*/) const {}
  virtual void DrawOver(Canvas& /*canvas*/) const {}

  /// The size that its content asks for within `max_width`. By default, what the children need.
  virtual Vec2 MeasureContent(float max_width) const;
  /// Whether it copes with less than that, as a text does by shrinking. By default, if a child can.
  virtual bool CanShrink() const;
  /// Gives each child its box. By default, as the layout says.
  virtual void ArrangeChildren();
  /// Call when MeasureContent() would give another answer.
  void Remeasure();
  /// For the two above: what `child` asks for, and giving it a box and a scale to be drawn at.
  static Vec2 MeasureChild(const Node& child, float max_width);
  static void PlaceChild(Node& child, Rect box);
  static void SetChildFit(Node& child, float fit);

 private:
  friend class Input;
  friend class LayoutPass;
  friend class Stage;

  void UpdateEnabled();
  void MarkDestroyed();
  void Reparent(Node& parent, int index, bool floating);
  void UpdateLayout() const;
  bool in_layout() const { return !place_.at; }
  /// The pivot's place when the offset is 0.
  Vec2 home() const { return in_layout() ? box_.origin() + box_.size() * pivot_ : Vec2{}; }
  Affine LocalTransform() const;
  bool shows() const;
  template <class T>
  void Change(T& property, const T& value);

  Engine& engine_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  /// Made when it is destroyed, and gone when its memory is.
  std::shared_ptr<void> existence_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<Connection> connections_;

  Place place_;
  Layout layout_;
  Rect box_;
  /// Set while it floats, so that it keeps the size it had in its layout.
  std::optional<Vec2> floating_size_;
  mutable Vec2 measured_;
  mutable float measured_for_ = -1;
  bool layout_stale_ = true;

  Vec2 offset_;
  Vec2 shake_;
  Vec2 scale_{1, 1};
  /// A further scale that belongs to the layout, so that `scale_` 1 always means "at rest".
  float fit_ = 1;
  Vec2 pivot_{0.5f, 0.5f};
  float rotation_ = 0;
  float opacity_ = 1;
  Color color_ = kWhite;

  std::unique_ptr<PointerHandlers> handlers_;
  Action on_back_;
  TouchRole touch_role_ = TouchRole::kButton;
  bool active_ = true;
  bool enabled_ = false;
  bool started_ = false;
  bool told_of_end_ = false;
  bool interactable_ = true;
  bool blocks_taps_ = true;
  bool clips_ = false;
  bool modal_ = false;
  bool keeps_focus_ = false;
};

/// Builds a screen. It may throw a DataError.
using ScreenFactory = std::function<std::unique_ptr<Node>()>;

/// The factory of `Screen(args...)`.
template <class Screen, class... Args>
ScreenFactory FactoryOf(Args... args) {
  return [... args = std::move(args)] { return std::unique_ptr<Node>(new Screen(args...)); };
}

}  // namespace nook
