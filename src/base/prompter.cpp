/*
 * Defines the virtual destructors of FailureReport and Prompter in one place.
 */
#include "base/prompter.h"

namespace tavlo {

FailureReport::~FailureReport() = default;

Prompter::~Prompter() = default;

} // namespace tavlo
