# The app's window with its QML and pictures, over the real client library.
if(TARGET app_core AND TARGET brevisto_client)
  get_property(bench_qml GLOBAL PROPERTY BREVISTO_APP_QML_FILES)
  get_property(bench_assets GLOBAL PROPERTY BREVISTO_APP_ASSET_FILES)
  list(TRANSFORM bench_qml PREPEND ${PROJECT_SOURCE_DIR}/app/)
  list(TRANSFORM bench_assets PREPEND ${PROJECT_SOURCE_DIR}/app/)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Quick Qml)
  set_target_properties(waiting_page_bench PROPERTIES AUTOMOC ON)
  qt_add_resources(waiting_page_bench waiting_page_bench_qml PREFIX /Brevisto BASE ${PROJECT_SOURCE_DIR}/app/qml
    FILES ${bench_qml})
  qt_add_resources(waiting_page_bench waiting_page_bench_assets PREFIX / BASE ${PROJECT_SOURCE_DIR}/app
    FILES ${bench_assets})
  target_link_libraries(waiting_page_bench PRIVATE app_core Qt6::Widgets Qt6::Quick Qt6::Qml)
  target_include_directories(waiting_page_bench PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(waiting_page_bench PRIVATE BREVISTO_CLIENT_LIBRARY="$<TARGET_FILE:brevisto_client>")
  add_dependencies(waiting_page_bench brevisto_client)
else()
  set_target_properties(waiting_page_bench PROPERTIES EXCLUDE_FROM_ALL TRUE)
endif()
