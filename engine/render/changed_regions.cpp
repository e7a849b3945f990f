// Changed ops' boxes, merged until none touch.
#include "engine/render/changed_regions.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// Adds `rect`, joining it with every rectangle it overlaps (and those the join then overlaps).
void addJoined(std::vector<SDL_Rect>& rects, SDL_Rect rect) {
    // Each join can make `rect` reach rectangles already passed over, so the scan starts again; it
    // ends because every join removes one. With {20,20,5,5} and {0,0,10,30} stored, adding
    // {5,0,20,10} misses the first, joins the second into {0,0,25,30}, and then takes in the first
    // as well.
    for (bool joinedOne = true; joinedOne;) {
        joinedOne = false;
        for (size_t i = 0; i < rects.size(); ++i)
            if (SDL_HasIntersection(&rects[i], &rect)) {
                rect = joined(rect, rects[i]);
                rects.erase(rects.begin() + static_cast<long>(i));
                joinedOne = true;
                break;
            }
    }
    rects.push_back(rect);
}

void addBox(std::vector<SDL_Rect>& rects, const DrawOp& op, int screenWidth, int screenHeight) {
    if (auto box = opBox(op, screenWidth, screenHeight)) addJoined(rects, *box);
}

}  // namespace

std::optional<SDL_Rect> opBox(const DrawOp& op, int screenWidth, int screenHeight) {
    // submitFan draws nothing for fewer than three vertices either.
    if (op.polygon.count < 3) return std::nullopt;
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (int i = 0; i < op.polygon.count; ++i) {
        SDL_FPoint p = op.polygon.vertices[i].position;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    SDL_Rect limit{0, 0, screenWidth, screenHeight};
    if (op.clipped && !SDL_IntersectRect(&op.clip, &limit, &limit)) return std::nullopt;
    // Clamped while still a float, because converting a value outside int's range is undefined.
    auto pixel = [](float v, float lowest, float highest) { return static_cast<int>(std::clamp(v, lowest, highest)); };
    // A polygon from x 10.3 to 20.2 gives 9 to 22, so a box 13 wide.
    float x0 = std::floor(left) - 1, y0 = std::floor(top) - 1, x1 = std::ceil(right) + 1, y1 = std::ceil(bottom) + 1;
    float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    SDL_Rect box{pixel(x0, 0, w), pixel(y0, 0, h), 0, 0};
    // Taken from the clamped edges: a polygon wholly off one side gets a zero width, and the
    // intersection below then yields no box.
    box.w = pixel(x1, 0, w) - box.x;
    box.h = pixel(y1, 0, h) - box.y;
    SDL_Rect out;
    if (!SDL_IntersectRect(&box, &limit, &out)) return std::nullopt;
    return out;
}

std::vector<SDL_Rect> changedRegions(const std::vector<DrawOp>& now, const std::vector<DrawOp>& last, int screenWidth,
                                     int screenHeight) {
    std::vector<SDL_Rect> rects;
    // With equal counts, ops are compared index by index, so a reordering marks every op whose
    // place now holds a different one.
    if (now.size() == last.size()) {
        for (size_t i = 0; i < now.size(); ++i) {
            if (sameOp(now[i], last[i])) continue;
            addBox(rects, now[i], screenWidth, screenHeight);
            // The old box counts too, as what the op used to cover must be repainted.
            addBox(rects, last[i], screenWidth, screenHeight);
        }
    } else {
        // Ops came or went (a panel opened, a bubble rose): what both frames start and end with
        // is painted alike, so only the ops in between can make a difference.
        size_t shorter = std::min(now.size(), last.size()), start = 0, end = 0;
        while (start < shorter && sameOp(now[start], last[start])) ++start;
        while (end < shorter - start && sameOp(now[now.size() - 1 - end], last[last.size() - 1 - end])) ++end;
        // From A B C to A X B C, start is 1 and end is 2, so only X's box is added and the loop
        // over `last` adds none. Limiting end to shorter - start keeps an op from being matched
        // from both sides.
        for (size_t i = start; i < now.size() - end; ++i) addBox(rects, now[i], screenWidth, screenHeight);
        for (size_t i = start; i < last.size() - end; ++i) addBox(rects, last[i], screenWidth, screenHeight);
    }
    if (rects.size() > kMaxChangedRegions) {
        // The single bounding box may take in unchanged pixels, in exchange for fewer separate
        // redraws.
        SDL_Rect all = rects.front();
        for (const SDL_Rect& r : rects) all = joined(all, r);
        rects = {all};
    }
    return rects;
}

}  // namespace eng
