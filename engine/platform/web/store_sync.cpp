// The preference folder is an IDBFS mount (mounted and loaded by the page
// before main runs): each write is copied to IndexedDB. A sync asked for while
// one runs is done right after it, so the last write always reaches the store.
#include "engine/base/store_sync.h"

#include <emscripten.h>

namespace eng::platform {

void syncStore() {
    EM_ASM({
        const store = Module.store || (Module.store = {running: false, again: false, syncs: 0, done: 0});
        const run = () => {
            store.running = true;
            store.syncs++;
            FS.syncfs(false, (error) => {
                store.running = false;
                if (error) console.error('the sticker store could not be written to IndexedDB: ' + error);
                else store.done++;
                if (store.again) { store.again = false; run(); }
            });
        };
        if (store.running) store.again = true;
        else run();
    });
}

}  // namespace eng::platform
