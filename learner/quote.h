#pragma once

#include <string>
#include <string_view>

#include "common/string_list.h"

/// Valid UTF-8 text between double quotes, in printable ASCII alone: all else is escaped. Throws
/// Interrupt.
std::string quoteString(std::string_view text);

/// quoteString of each string, under the same symbol.
StringList quoteStrings(const StringList& strings);
