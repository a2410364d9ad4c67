#include "engine/frame.h"

#include "engine/engine.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/rasterizer.h"

namespace nook {

const DrawList& DrawFrame(Engine& engine, Canvas& canvas) {
  const auto draw = [&] {
    const Vec2 size = engine.window_size();
    canvas.Begin(static_cast<int>(size.x), static_cast<int>(size.y));
    engine.Draw(canvas);
  };
  draw();
  if (canvas.incomplete()) draw();
  return canvas.Finish();
}

Picture CapturePicture(Engine& engine) {
  // Drawing here must not cost the window a frame that it still has to show.
  const bool was_due = engine.NeedsDraw();
  Canvas canvas(engine.fonts());
  Picture picture = Rasterize(DrawFrame(engine, canvas), canvas.atlas());
  if (was_due) engine.Redraw();
  return picture;
}

}  // namespace nook
