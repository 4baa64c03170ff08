// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace moyan::dxf {

// How a DXF file's strings are stored: the code page its header names ($DWGCODEPAGE), which
// files before R2007 use, or UTF-8, which R2007 and later use whatever the header says.
enum class TextEncoding { Utf8, Gbk, Latin1 };

// The encoding a file's version and header code page call for.
TextEncoding encodingOf(std::string_view acadVersion, std::string_view codePage);

// UTF-8 text as a string value of an R2000 file in code page 936 (GBK). What GBK cannot hold
// is written as \U+XXXX, and control characters (and a '^' that would read as one) as DXF's
// caret codes, so every
// character survives and no value can break its line.
std::string toGbkValue(std::string_view utf8);

// A string value as UTF-8: the bytes decoded from `encoding`, then the \U+XXXX escapes and caret
// codes undone. Bytes that are not text in that encoding become U+FFFD.
std::string fromValue(std::string_view raw, TextEncoding encoding);

// The bytes as UTF-8, each byte that starts no character as U+FFFD.
std::string sanitizeUtf8(std::string_view raw);

// Appends the code point `cp` to `out` as UTF-8.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace moyan::dxf
