# Writes OUT/sw.js from OUT/sw.js.in with the build's id: a digest of the files
# it caches, so a new build is a new cache and an unchanged one keeps its own.
set(digests "")
foreach(f supermarket.js supermarket.wasm supermarket.data supermarket.worker.js index.html page.js manifest.webmanifest icon.svg)
  file(SHA256 ${OUT}/${f} d)
  string(APPEND digests ${d})
endforeach()
string(SHA256 BUILD_ID "${digests}")
string(SUBSTRING ${BUILD_ID} 0 16 BUILD_ID)
configure_file(${OUT}/sw.js.in ${OUT}/sw.js @ONLY)
