#pragma once

/// How many times the process has allocated memory so far.
long Allocations();
