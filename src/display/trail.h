#pragma once
// The trail of arm 2's tip: where the tip has been over the last two seconds of playback,
// drawn under the arms and fading from arm 2's colour at the tip into the view's background
// two seconds back. It holds every sample of those two seconds in the places the arms view
// draws the tip, so the trail is the path the drawn tip took.

#include <cstdint>
#include <vector>

#include "display/armpose.h"
#include "model/params.h"
#include "model/trajectory.h"
#include "ui/colour.h"
#include "ui/surface.h"

namespace trindel::display {

class Trail {
  public:
    // Two seconds of samples 1 ms apart.
    static constexpr std::int32_t SPAN = 2000;
    // Samples drawn in one colour: one tick's worth, so the fading steps once per tick.
    static constexpr std::int32_t BAND = 20;
    // One pixel: thin lines take Qt's fast path, wider ones its stroker, which costs a
    // millisecond a tick for the two seconds of path.
    static constexpr int WIDTH = 1;

    Trail();

    void clear();
    bool empty() const { return count_ == 0; }

    // Follows the tip through copy 1's samples first..last (inclusive) of the block, in the
    // pose the arms view draws it. Samples outside the block are left out.
    void follow(const TrajectoryBlock& block, std::int32_t first, std::int32_t last,
                const ArmsGeometry& geometry, const ModelParams& params);

    // The tip at the next sample, or nowhere (an arm that cannot be drawn), which breaks the
    // trail there.
    void add(PixelPoint tip);
    void addGap();

    // The colour of the trail `age` samples behind the tip.
    static ui::Colour colourAt(std::int32_t age);

    void draw(ui::DrawingSurface& surface) const;

  private:
    struct Point {
        PixelPoint at;
        bool valid;
    };
    const Point& sample(std::int64_t n) const { return ring_[static_cast<std::size_t>(n % SIZE)]; }
    void push(Point p);

    static constexpr std::int64_t SIZE = SPAN + 1;  // the tip now and SPAN samples back
    std::vector<Point> ring_;
    std::int64_t count_ = 0;  // samples since the last clear
};

// Where arm 2's tip is drawn: the end of arm 2 on its extra weight's side.
bool tipOf(const ArmsGeometry& geometry, const ModelParams& params, double a1, double a2,
           PixelPoint& tip);

}  // namespace trindel::display
