#pragma once

#include <string>

#include "common/failure.h"

/// What the user is told of a failure, without a final line feed; empty for an interrupt.
std::string failureText(const Failure& failure);
