# The linker. Every test binary and the game link the whole engine; GNU ld spends most of a fresh
# build's link time on that, lld a fraction of it (docs/dependencies.md). Empty keeps the compiler's
# own linker.
find_program(BREAKWATER_LLD ld.lld)
if(BREAKWATER_LLD)
  set(default_linker lld)
else()
  set(default_linker "")
endif()
set(BREAKWATER_LINKER "${default_linker}" CACHE STRING "Linker for -fuse-ld= (lld, mold, bfd); empty for the compiler's default")
if(BREAKWATER_LINKER)
  add_link_options(-fuse-ld=${BREAKWATER_LINKER})
endif()
