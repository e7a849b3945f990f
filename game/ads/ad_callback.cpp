// AdCallback: raising the list, removal and dropping handlers of destroyed owners.
#include "game/ads/ad_callback.h"

#include <algorithm>

namespace game {

namespace {
bool ownerAlive(eng::ObjectId owner) { return eng::ObjectRegistry::instance().resolve(owner) != nullptr; }
}  // namespace

void AdCallback::invoke(const AdArgs& args) {
    dropDeadOwners();
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
        if (ownerAlive(entry.owner)) entry.call(args);  // an earlier handler may have destroyed it
    }
}

bool AdCallback::empty() {
    dropDeadOwners();
    return entries_.empty();
}

void AdCallback::removeLast(eng::ObjectId owner, const MethodKey& method) {
    auto match = [&](const Entry& e) { return e.owner == owner && e.method == method; };
    auto last = std::find_if(entries_.rbegin(), entries_.rend(), match);
    if (last != entries_.rend()) entries_.erase(std::next(last).base());
}

void AdCallback::dropDeadOwners() {
    std::erase_if(entries_, [](const Entry& e) { return !ownerAlive(e.owner); });
}

}  // namespace game
