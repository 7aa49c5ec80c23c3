// Ellipse coverage.
//
// The ellipse runs through the centres of the box's outermost pixels: centre
// c = ((w-1)/2, (h-1)/2), semi-axes a = (w-1)/2 and b = (h-1)/2.  A pixel is
// treated as the diamond |dx| + |dy| < 1/2 round its centre, as cosmetic lines
// are: the outline lights the pixels whose diamond the curve passes through,
// the inside is the pixels whose diamond lies wholly within the curve, and a
// brush without a pen fills the pixels whose centre lies within the curve,
// left and top edges included, right and bottom excluded, as polygons are.
#include <cmath>

#include "gdi/geometry.h"

namespace kv::gdi {
namespace {

using Real = long double;
constexpr Real kTolerance = 1e-7L;

// Half the ellipse's width at vertical distance y from its centre.
Real HalfWidth(Real a, Real b, Real y) {
    if (b <= 0) return y <= 0 ? a : -1;
    const Real t = y / b;
    if (t > 1 + kTolerance) return -1;
    return a * std::sqrt(std::max<Real>(0, 1 - t * t));
}

// Widest reach of the curve within the diamonds of a row at distance y: the
// curve can pass a diamond's point up to 1/2 - |d| left or right of its
// centre at height y + d, so the reach is the maximum of halfWidth(y - d) +
// 1/2 - d over 0 <= d < 1/2.  Moving toward the centre pays as long as the
// curve is steeper than 45 degrees there.
Real Reach(Real a, Real b, Real y) {
    if (b <= 0) return a + 0.5L;
    const Real y45 = (a <= 0) ? b : b * b / std::sqrt(a * a + b * b);
    const Real yt = y > y45 ? std::max(y45, y - 0.5L) : y;
    return HalfWidth(a, b, yt) + 0.5L - (y - yt);
}

}  // namespace

EllipseRow EllipseRowAt(int64_t w, int64_t h, int64_t row) {
    const Real a = static_cast<Real>(w - 1) / 2;
    const Real b = static_cast<Real>(h - 1) / 2;
    const Real cx = a;
    const Real dy = static_cast<Real>(row) - b;  // signed distance from the centre row
    const Real y = std::fabs(dy);
    EllipseRow r{0, -1, 0, -1, 0, -1};

    const Real reach = Reach(a, b, y);
    r.touchFirst = static_cast<int64_t>(std::floor(cx - reach + kTolerance)) + 1;
    r.touchLast = static_cast<int64_t>(std::ceil(cx + reach - kTolerance)) - 1;

    const Real here = HalfWidth(a, b, y);
    const Real below = HalfWidth(a, b, y + 0.5L);
    if (below >= 0) {
        const Real inner = std::min(here - 0.5L, below);
        if (inner >= -kTolerance) {
            r.innerFirst = static_cast<int64_t>(std::ceil(cx - inner - kTolerance));
            r.innerLast = static_cast<int64_t>(std::floor(cx + inner + kTolerance));
        }
    }

    if (dy >= -b - kTolerance && dy < b - kTolerance && here >= 0) {
        r.fillFirst = static_cast<int64_t>(std::ceil(cx - here - kTolerance));
        r.fillLast = static_cast<int64_t>(std::ceil(cx + here - kTolerance)) - 1;
    }
    return r;
}

}  // namespace kv::gdi
