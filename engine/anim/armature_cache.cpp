// The per-path cache of parsed armatures, keyed to the store's parsed file.
#include "engine/anim/armature_cache.h"

#include <map>
#include <string>

#include "engine/anim/armature_parse.h"
#include "engine/base/log.h"
#include "engine/resources/resource_store.h"

namespace eng {
namespace {

// Keeps one parsed result per path and reuses it while the store still answers the same file
// object; a failed parse is kept as null, so it is neither repeated nor logged again until the
// store answers a new file.
struct CachedArmature {
    JsonFilePtr source;  // the store's file this was parsed from
    ArmatureDataPtr data;
};

std::map<std::string, CachedArmature, std::less<>>& cache() {
    static std::map<std::string, CachedArmature, std::less<>> armatures;
    return armatures;
}

ArmatureDataPtr parseFile(const JsonFile& file) {
    if (!file.error.empty()) {
        log::error(file.name + ": " + file.error);
        return nullptr;
    }
    auto parsed = parseArmature(file.value, file.name);
    if (!parsed) return nullptr;
    return std::make_shared<const ArmatureData>(std::move(*parsed));
}

}  // namespace

ArmatureDataPtr loadArmatureData(std::string_view path) {
    JsonFilePtr file = ResourceStore::instance().armature(path);
    if (!file) return nullptr;
    auto it = cache().find(path);
    // Compares file objects, not contents. The entry's own reference keeps the old file alive, so
    // a newly loaded one cannot share its address.
    if (it != cache().end() && it->second.source == file) return it->second.data;
    CachedArmature entry{file, parseFile(*file)};
    ArmatureDataPtr data = entry.data;
    cache().insert_or_assign(std::string(path), std::move(entry));
    return data;
}

}  // namespace eng
