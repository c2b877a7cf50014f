#pragma once

/// The display text of a catalog literal, "@$@#catalog@$@#GENERAL@$@#number@$@#text", as local 8-bit text
/// that lives as long as the literal. Any other text is its own display text.
const char* gen__nls_nlst(const char* literal);
