// The preference folder is an IDBFS mount (mounted and loaded by the page
// before main runs): each write is copied to IndexedDB. A sync asked for while
// one runs is done right after it, so the last write always reaches the store;
// each caller is told once the copy that started after its request is confirmed.
#include "engine/base/store_sync.h"

#include <emscripten.h>

#include <utility>
#include <vector>

namespace eng::platform {
namespace {

struct Syncs {
    bool running = false;
    std::vector<StoreSynced> covered;  // told when the running copy ends
    std::vector<StoreSynced> waiting;  // asked for while it ran: the next copy covers them
};

Syncs& syncs() {
    static Syncs s;
    return s;
}

void startCopy() {
    Syncs& s = syncs();
    s.running = true;
    s.covered = std::move(s.waiting);
    s.waiting.clear();
    EM_ASM({
        const store = Module.store || (Module.store = {syncs: 0, done: 0});
        store.syncs++;
        FS.syncfs(false, (error) => {
            if (error) console.error('the sticker store could not be written to IndexedDB: ' + error);
            else store.done++;
            _eng_store_synced(error ? 0 : 1);
        });
    });
}

}  // namespace

void syncStore(StoreSynced done) {
    Syncs& s = syncs();
    s.waiting.push_back(std::move(done));
    if (!s.running) startCopy();
}

}  // namespace eng::platform

// Called by the page when a copy to IndexedDB has ended.
extern "C" EMSCRIPTEN_KEEPALIVE void eng_store_synced(int durable) {
    using eng::platform::syncs;
    std::vector<eng::platform::StoreSynced> told = std::move(syncs().covered);
    syncs().covered.clear();
    syncs().running = false;
    if (!syncs().waiting.empty()) eng::platform::startCopy();
    for (auto& done : told)
        if (done) done(durable != 0);
}
