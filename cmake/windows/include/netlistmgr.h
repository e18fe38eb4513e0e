#pragma once

// What Qt's network information needs, and MinGW's header of this name lacks.
#include_next <netlistmgr.h>
#include <ocidl.h>

#define NA_InternetConnectivityV4 L"NA_InternetConnectivityV4"
#define NA_InternetConnectivityV6 L"NA_InternetConnectivityV6"
