#pragma once

namespace tavlo {

// Makes every group box announce its current caption to assistive tools, as
// buttons and labels already do. Called once per process.
void installAccessibleNames();

} // namespace tavlo
