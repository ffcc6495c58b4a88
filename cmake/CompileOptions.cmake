# Warnings, sanitizers and hardening, as each compiler and system spells them.

if(MSVC)
  add_compile_options(/W4 /utf-8)
  if(TARVELLA_WERROR)
    add_compile_options(/WX)
  endif()
else()
  add_compile_options(-Wall -Wextra -Wpedantic)
  # A name that hides another, a class deleted through a base without a
  # virtual destructor, an override that hides its base's other overloads, a
  # cast that says nothing of what it does. Qt's and the tests' libraries come
  # in as system headers (and moc's and uic's output through them), so these
  # speak of our code alone.
  add_compile_options(-Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast)
  if(TARVELLA_WERROR)
    add_compile_options(-Werror)
  endif()
  # GCC 12 takes libstdc++'s own string copies for overlapping ones once the
  # optimiser inlines them (GCC bug 105329): a warning about its library, not us.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
  endif()
endif()

if(TARVELLA_SANITIZE)
  if(WIN32)
    message(FATAL_ERROR "TARVELLA_SANITIZE: AddressSanitizer and UBSan are not built for MinGW")
  endif()
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The hardening a distribution builds its packages with. Fortify needs the
# optimiser, so Debug builds go without it; the sanitizers do that job there.
option(TARVELLA_HARDEN "Build optimised programs with fortify, stack protector and the system's own link hardening" ON)
if(TARVELLA_HARDEN AND NOT TARVELLA_SANITIZE AND NOT MSVC)
  set(optimised "$<NOT:$<CONFIG:Debug>>")
  add_compile_options(-fstack-protector-strong -Werror=format-security)
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_options("$<${optimised}:-D_FORTIFY_SOURCE=2>")
  endif()
  if(WIN32)
    # Address space layout randomisation, no execution from data pages, and
    # the stack protector's library (libssp), which MinGW links only when asked.
    add_link_options(-Wl,--dynamicbase -Wl,--nxcompat -Wl,--high-entropy-va -fstack-protector-strong)
  else()
    add_compile_options(-fstack-clash-protection)
    add_link_options(-Wl,-z,relro -Wl,-z,now)
  endif()
endif()

if(WIN32)
  # The programs, the tests and the DLLs they load in one folder, as installed:
  # Windows finds a program's DLLs beside it.
  set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  # Unicode calls and no min/max macros from windows.h.
  add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
endif()
