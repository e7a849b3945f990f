// Sutherland–Hodgman clipping against one box side at a time.
#include "engine/render/screen_polygon.h"

#include "engine/base/math.h"

namespace eng {
namespace {

// Adds a vertex; one is dropped rather than overrun should degenerate input exceed the capacity.
void append(ScreenPolygon& polygon, const SDL_Vertex& v) {
    if (polygon.count < static_cast<int>(polygon.vertices.size())) polygon.vertices[polygon.count++] = v;
}

// The vertex a fraction `t` of the way from `a` to `b`.
SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    SDL_Vertex v = a;
    v.position = {lerp(a.position.x, b.position.x, t), lerp(a.position.y, b.position.y, t)};
    v.tex_coord = {lerp(a.tex_coord.x, b.tex_coord.x, t), lerp(a.tex_coord.y, b.tex_coord.y, t)};
    return v;
}

// Keeps the part of `polygon` where inside(v) >= 0; inside is linear in position.
// A vertex with a NaN coordinate is never inside, so it is dropped.
template <class Inside>
void clipSide(ScreenPolygon& polygon, Inside inside) {
    ScreenPolygon out;
    for (int i = 0; i < polygon.count; ++i) {
        const SDL_Vertex& a = polygon.vertices[i];
        const SDL_Vertex& b = polygon.vertices[(i + 1) % polygon.count];
        float da = inside(a), db = inside(b);
        if (da >= 0) append(out, a);
        if ((da >= 0 && db < 0) || (da < 0 && db >= 0)) append(out, between(a, b, da / (da - db)));
    }
    polygon = out;
}

}  // namespace

void clipToBox(ScreenPolygon& polygon, SDL_FRect box) {
    float left = box.x, top = box.y, right = box.x + box.w, bottom = box.y + box.h;
    clipSide(polygon, [left](const SDL_Vertex& v) { return v.position.x - left; });
    clipSide(polygon, [right](const SDL_Vertex& v) { return right - v.position.x; });
    clipSide(polygon, [top](const SDL_Vertex& v) { return v.position.y - top; });
    clipSide(polygon, [bottom](const SDL_Vertex& v) { return bottom - v.position.y; });
}

}  // namespace eng
