# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The protections Debian's dpkg-buildflags gives with hardening=+all, in every build and not
# only in the package, so the binaries the tests run are the ones a distribution would ship.
option(KUDORA_HARDEN "Build with the distribution's hardening flags" ON)
if(KUDORA_HARDEN)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
        -fstack-clash-protection)
    # Fortified string and memory functions need the optimiser; a debugging build has none.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
        add_compile_options(-fcf-protection)
    endif()
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
# Relocations resolved at start and then made read-only, as distributions build programs.
add_link_options(-Wl,-z,relro,-z,now)
