#pragma once

#include <windows.h>

#include <string>

namespace dg {

/// Whether a switch of the privacy settings is off, for the machine or for the user.
bool isSwitchedOff(HKEY root, const std::wstring& capability);

/// Whether any of the switches that stand between a desktop program and the capability is off.
bool isRefused(const std::wstring& capability);

} // namespace dg
