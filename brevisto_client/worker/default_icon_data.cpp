// The default asset icon, embedded from assets/ as it is: the assembler
// includes the file, and the symbols give its bounds.

#include "brevisto_client/worker/assets_registry.h"

#ifndef BREVISTO_CLIENT_ASSETS_DIR
#error "BREVISTO_CLIENT_ASSETS_DIR must name the assets folder"
#endif

asm(".pushsection .rodata.brevisto_client.default_asset_icon,\"a\",@progbits\n"
    ".balign 16\n"
    ".globl brevisto_client_default_asset_icon_begin\n"
    ".hidden brevisto_client_default_asset_icon_begin\n"
    "brevisto_client_default_asset_icon_begin:\n"
    ".incbin \"" BREVISTO_CLIENT_ASSETS_DIR "/default_asset_icon.png\"\n"
    ".globl brevisto_client_default_asset_icon_end\n"
    ".hidden brevisto_client_default_asset_icon_end\n"
    "brevisto_client_default_asset_icon_end:\n"
    ".popsection\n");

extern "C" {
extern const unsigned char brevisto_client_default_asset_icon_begin[];
extern const unsigned char brevisto_client_default_asset_icon_end[];
}

namespace brevisto_client::worker {

elements::ByteView default_asset_icon_png() {
  return {brevisto_client_default_asset_icon_begin,
          static_cast<std::size_t>(brevisto_client_default_asset_icon_end - brevisto_client_default_asset_icon_begin)};
}

}  // namespace brevisto_client::worker
