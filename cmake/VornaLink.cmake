# How the libraries and plug-ins are linked, for a short start with little resident memory. The program
# maps some fifty shared objects of its own at start; what the dynamic linker reads and writes of each
# (relocation tables, symbol tables, relocated vtables) is part of every start and stays resident.

include(CheckLinkerFlag)

# Relative relocations (one per vtable slot, function pointer or string table entry that points into the
# object itself) in the packed form: a few bits each instead of 24 bytes. They are most of the
# relocation table that the loader reads at every start.
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" VORNA_HAVE_PACKED_RELOCS)
option(VORNA_PACK_RELATIVE_RELOCS "Link shared objects with packed relative relocations" ${VORNA_HAVE_PACKED_RELOCS})
if(VORNA_PACK_RELATIVE_RELOCS)
  add_link_options("$<$<IN_LIST:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY;MODULE_LIBRARY;EXECUTABLE>:LINKER:-z,pack-relative-relocs>")
endif()

# A device package links every unit of the code it is made from (the KV61-VS5 package carries the KV61-RK5
# units), though its model reaches only part of it. (The KV610 pattern is a shared library of its own, which
# exports its classes to the family's packages and tests: nothing of it can be dropped, and it is mapped once.) Its functions and data get sections of their own and
# the link drops what nothing in the package reaches: a package exports nothing and registers itself from
# its static initialisers, which the link keeps, so what stays is exactly what loading and using it can
# reach. Fewer vtables and functions mean fewer relocations at load and fewer pages mapped.
option(VORNA_DROP_UNUSED_PACKAGE_CODE "Link device packages with --gc-sections" ON)

# vorna_link_all(<dir>): the link settings above for every target defined in <dir> and below it.
function(vorna_link_all dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(VORNA_DROP_UNUSED_PACKAGE_CODE AND type MATCHES "^(MODULE_LIBRARY|OBJECT_LIBRARY)$"
       AND NOT t MATCHES "^vorna_pch_")
      # Object libraries are the units the packages are linked from (tests link them too, unharmed).
      target_compile_options(${t} PRIVATE -ffunction-sections -fdata-sections)
      if(type STREQUAL "MODULE_LIBRARY")
        target_link_options(${t} PRIVATE LINKER:--gc-sections)
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    vorna_link_all(${d})
  endforeach()
endfunction()
