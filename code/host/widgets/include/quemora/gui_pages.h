#pragma once

#include <quemora/gen_units.h>

class QWidget;

// Pages are the host's numbered windows. Every int result is a status, 0 for success.

/// Enters a module's window as a page, so that pages of the host can open in front of it.
int gui__page_set_widget(QWidget* window, const char* name, int* page);
int gui__page_set_title(int page, const char* title);

/// Told the name of the symbol that the user chose.
using jxv_symbol_callback = int (*)(const char* name);

/// Makes a page on which the user chooses a symbol of the library job.
int jxv__fsym_shape_create_modal(int parentPage, const char* name, int libraryId, gen_units_enum units,
                                 jxv_symbol_callback callback, int* page);
/// The system in which the page reads and gives names; None counts as imperial.
int jxv__fsym_shape_units(int page, gen_units_enum units);
/// Runs the page, starting from that symbol. Unless the user cancels, the callback runs before this returns.
int jxv__fsym_shape_show(int page, const char* symbolName);
