/*
 * Defines the number that identifies the program's icon resource.
 */
#pragma once

#define IDI_PROGRAM_ICON 101
