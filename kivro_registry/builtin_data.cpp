// The liquid documents, embedded as they are (no compile-time literal): the
// assembler includes the files, and the symbols give their bounds.

#include "kivro_registry/builtin_data.h"

#ifndef KIVRO_REGISTRY_DATA_DIR
#error "KIVRO_REGISTRY_DATA_DIR must name the data folder"
#endif

// Puts the file's bytes unchanged into a read-only section between two labels. The zero byte comes
// after the end label, so it ends the text for a C-style reader without counting in the length.
// The push and pop return the assembler to the section it was in; without them the code that
// follows would land among the data.
#define KIVRO_REGISTRY_EMBED(name, file)                                    \
  asm(".pushsection .rodata.kivro_registry." #name ",\"a\",@progbits\n"     \
      ".balign 16\n"                                                        \
      ".globl kivro_registry_" #name "_begin\n"                             \
      ".hidden kivro_registry_" #name "_begin\n"                            \
      "kivro_registry_" #name "_begin:\n"                                   \
      ".incbin \"" KIVRO_REGISTRY_DATA_DIR "/" file "\"\n"                  \
      ".globl kivro_registry_" #name "_end\n"                               \
      ".hidden kivro_registry_" #name "_end\n"                              \
      "kivro_registry_" #name "_end:\n"                                     \
      ".byte 0\n"                                                           \
      ".popsection\n")

// The first argument becomes part of the symbol names, so it must match the declarations below.
KIVRO_REGISTRY_EMBED(liquid_assets, "liquid_assets.json");
KIVRO_REGISTRY_EMBED(liquid_icons, "liquid_icons.json");

extern "C" {
// Declared as arrays because the label itself is the address of the data; a pointer declaration
// would read the first JSON bytes as an address. C linkage keeps the names equal to the assembler
// labels.
extern const char kivro_registry_liquid_assets_begin[];
extern const char kivro_registry_liquid_assets_end[];
extern const char kivro_registry_liquid_icons_begin[];
extern const char kivro_registry_liquid_icons_end[];
}

namespace kivro_registry {

std::string_view embedded_liquid_assets() {
  return {kivro_registry_liquid_assets_begin,
          static_cast<std::size_t>(kivro_registry_liquid_assets_end - kivro_registry_liquid_assets_begin)};
}

std::string_view embedded_liquid_icons() {
  return {kivro_registry_liquid_icons_begin,
          static_cast<std::size_t>(kivro_registry_liquid_icons_end - kivro_registry_liquid_icons_begin)};
}

}  // namespace kivro_registry

#undef KIVRO_REGISTRY_EMBED
