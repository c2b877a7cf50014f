#pragma once

#include <QtGlobal>

/// The module's only export: registers its line-mode commands with the host.
extern "C" Q_DECL_EXPORT int tilvane__interface_add_lmc(int module);
