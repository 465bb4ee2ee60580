// MinGW's <intrin.h> and clang's <cpuid.h> both define __cpuidex: clang's gives way.
#pragma once

#define __cpuidex __clang_cpuidex
#include_next <cpuid.h>
#undef __cpuidex
