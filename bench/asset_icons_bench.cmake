# The app's QML and pictures in the program's resources, over the state
# container (no client library is started).
if(TARGET app_core)
  get_property(icons_bench_qml GLOBAL PROPERTY BREVISTO_APP_QML_FILES)
  get_property(icons_bench_assets GLOBAL PROPERTY BREVISTO_APP_ASSET_FILES)
  list(TRANSFORM icons_bench_qml PREPEND ${PROJECT_SOURCE_DIR}/app/)
  set(icons_bench_asset_paths)
  foreach(f IN LISTS icons_bench_assets)
    # The licence texts are made in the build tree; the icons need none of them.
    if(NOT IS_ABSOLUTE ${f})
      list(APPEND icons_bench_asset_paths ${PROJECT_SOURCE_DIR}/app/${f})
    endif()
  endforeach()
  find_package(Qt6 REQUIRED COMPONENTS Gui Quick Qml)
  qt_add_resources(asset_icons_bench asset_icons_bench_qml PREFIX /Brevisto BASE ${PROJECT_SOURCE_DIR}/app/qml
    FILES ${icons_bench_qml})
  qt_add_resources(asset_icons_bench asset_icons_bench_assets PREFIX / BASE ${PROJECT_SOURCE_DIR}/app
    FILES ${icons_bench_asset_paths})
  target_link_libraries(asset_icons_bench PRIVATE app_core Qt6::Gui Qt6::Quick Qt6::Qml)
  target_include_directories(asset_icons_bench PRIVATE ${PROJECT_SOURCE_DIR})
else()
  set_target_properties(asset_icons_bench PROPERTIES EXCLUDE_FROM_ALL TRUE)
endif()
