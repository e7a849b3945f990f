// Storage for tweens: slots in fixed chunks, so a tween never moves while its
// callbacks run (even when they create more tweens), reused through a free
// list with a generation per slot. Steady-state use allocates nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/tween_slot.h"

namespace eng {

// The slots of one manager's tweens.
class TweenPool {
public:
    // A fresh slot (phase still Free; the caller fills it in).
    TweenId acquire() {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            if (size_ % kChunk == 0) chunks_.push_back(std::make_unique<Tween[]>(kChunk));
            index = size_++;
        }
        return {index, at(index).generation};
    }

    // Empties the slot; ids naming it go stale.
    void release(uint32_t index) {
        Tween& t = at(index);
        uint32_t next = t.generation + 1 == 0 ? 1 : t.generation + 1;
        t = Tween{};
        t.generation = next;
        free_.push_back(index);
    }

    // The slot `id` names, or null when it is stale or free.
    Tween* find(TweenId id) {
        if (!id || id.index >= size_) return nullptr;
        Tween& t = at(id.index);
        return t.generation == id.generation && t.phase != TweenPhase::Free ? &t : nullptr;
    }
    const Tween* find(TweenId id) const { return const_cast<TweenPool*>(this)->find(id); }

    // The slot at `index` (< size()), used or free.
    Tween& at(uint32_t index) { return chunks_[index / kChunk][index % kChunk]; }
    const Tween& at(uint32_t index) const { return chunks_[index / kChunk][index % kChunk]; }
    // Slots made so far (used or free).
    uint32_t size() const { return size_; }

private:
    static constexpr uint32_t kChunk = 256;
    std::vector<std::unique_ptr<Tween[]>> chunks_;
    std::vector<uint32_t> free_;
    uint32_t size_ = 0;
};

}  // namespace eng
