find_package(Qt6 REQUIRED COMPONENTS Gui Qml Quick)
target_link_libraries(wallet_assets_bench PRIVATE app_core Qt6::Gui Qt6::Qml Qt6::Quick)
target_include_directories(wallet_assets_bench PRIVATE ${PROJECT_SOURCE_DIR})
