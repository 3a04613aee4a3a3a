/* Included first in every file of an MSVC build: the two GCC and POSIX
   spellings the sources use, in their MSVC form. */
#pragma once
#include <string.h>
#define strncasecmp _strnicmp
#define __attribute__(x)
