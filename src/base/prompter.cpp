#include "base/prompter.h"

namespace tavlo {

Prompter::~Prompter() = default;

} // namespace tavlo
