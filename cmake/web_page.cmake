# The browser build's page, in <build>/web/: the game (supermarket.js, .wasm,
# .worker.js and .data with the assets and the UI font), the page, its
# manifest, icons and the service worker that keeps it all for offline starts.
set(WEB_SOURCES ${PROJECT_SOURCE_DIR}/engine/platform/web)
set(WEB_OUT ${CMAKE_BINARY_DIR}/web)
set(WEB_FONT /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)  # found there at run time, as on Debian
if(NOT EXISTS ${WEB_FONT})
  message(FATAL_ERROR "the browser build packs ${WEB_FONT} (Debian's fonts-comfortaa): scripts/setup installs it")
endif()
set_target_properties(supermarket PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${WEB_OUT})
target_link_options(supermarket PRIVATE
  -sPTHREAD_POOL_SIZE=6                 # the raster workers start without waiting for the page
  -sINITIAL_MEMORY=134217728 -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1 -lidbfs.js       # the preference folder on IndexedDB
  -sEXIT_RUNTIME=0 -sENVIRONMENT=web,worker -Wno-pthreads-mem-growth
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_SOURCES}/library_funcs.json  # SDL's audio calls them
  "-sEXPORTED_FUNCTIONS=['_main','_eng_control_line','_eng_store_synced']"
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall']"
  "SHELL:--pre-js ${WEB_SOURCES}/pre.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${WEB_FONT}@${WEB_FONT}")
set_property(TARGET supermarket APPEND PROPERTY LINK_DEPENDS ${WEB_SOURCES}/pre.js)

# The page's files, copied as they are; the service worker names its cache after the build it serves.
file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${WEB_SOURCES}/page/*)
add_custom_command(TARGET supermarket POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WEB_PAGE_FILES} ${WEB_OUT}/
  COMMAND ${CMAKE_COMMAND} -DOUT=${WEB_OUT} -P ${PROJECT_SOURCE_DIR}/cmake/web_stamp.cmake
  VERBATIM)
