// SPDX-License-Identifier: GPL-3.0-or-later
#include "dxf/DxfEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>

namespace moyan::dxf {

namespace {

// Every undecodable input, in either direction, becomes this code point.
constexpr char32_t kReplacement = 0xFFFD;

// One iconv conversion, closed when done.
class Converter {
  public:
    // iconv_open gives (iconv_t)-1 when the pair of encodings is unknown. ok() tests for that, and
    // only an opened descriptor is closed.
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

  private:
    iconv_t cd_;
};

// The next code point of UTF-8 text from `i`, or U+FFFD for a byte that starts none.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    // `i` is left past exactly the bytes consumed. A bad continuation byte is not consumed, so it
    // is read again as the start of the next character. For example, "\xC3A" gives U+FFFD, then
    // 'A'.
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int more = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        more = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        more = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        more = 3;
        cp = b0 & 0x07;
    } else {
        return kReplacement;
    }
    // A sequence cut off by the end of the text consumes all that is left and yields one
    // replacement.
    if (i + more > s.size()) {
        i = s.size();
        return kReplacement;
    }
    for (int k = 0; k < more; ++k) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) return kReplacement;
        cp = cp << 6 | (b & 0x3F);
        ++i;
    }
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // Overlong forms, values above U+10FFFF and surrogates are refused. For example, C0 80 decodes
    // to 0, which is below kLeast[1] = 0x80, so it becomes U+FFFD.
    if (cp < kLeast[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

// Writes at least four uppercase hex digits: 0x20AC gives "\U+20AC". The 12-byte buffer holds
// "\U+", up to eight digits and the terminator.
void appendEscape(std::string& out, char32_t unit) {
    char buf[12];
    std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(unit));
    out += buf;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The four hex digits of a \U+XXXX escape at `at`, or -1 when there is none.
long escapeAt(std::string_view s, std::size_t at) {
    // An escape takes exactly seven characters: a backslash, 'U' or 'u', '+', and four hex digits
    // of either case. "\U+4E2D" gives 0x4E2D; "\U+4E2" gives -1.
    if (at + 7 > s.size() || s[at] != '\\' || (s[at + 1] != 'U' && s[at + 1] != 'u') ||
        s[at + 2] != '+')
        return -1;
    long v = 0;
    for (std::size_t k = at + 3; k < at + 7; ++k) {
        const int h = hexValue(s[k]);
        if (h < 0) return -1;
        v = v * 16 + h;
    }
    return v;
}

// Undoes \U+XXXX escapes (a surrogate pair as one character) and caret codes in UTF-8 text.
std::string unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const long e = escapeAt(s, i);
        if (e >= 0) {
            i += 7;
            char32_t cp = static_cast<char32_t>(e);
            // A high surrogate escape joins with a following low one. "\U+D83D\U+DE00" gives
            // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                const long low = escapeAt(s, i);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
                    i += 7;
                } else {
                    // A high surrogate without a low one becomes U+FFFD. `i` was not advanced past
                    // the next escape, so that escape is then read on its own.
                    cp = kReplacement;
                }
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                cp = kReplacement;
            }
            appendUtf8(out, cp);
            continue;
        }
        // "^ " is a literal caret. "^@" through "^_" give the control codes 0 to 31, so "^J" gives
        // 0x4A - 0x40 = 0x0A. Any other caret, or one at the end, is copied as it is.
        if (s[i] == '^' && i + 1 < s.size()) {
            const char next = s[i + 1];
            if (next == ' ') {
                out += '^';
                i += 2;
                continue;
            }
            if (next >= '@' && next <= '_') {
                out += static_cast<char>(next - '@');
                i += 2;
                continue;
            }
        }
        out += s[i++];
    }
    return out;
}

// Bytes in a multi-byte code page as UTF-8; what does not convert becomes U+FFFD, a byte at a
// time.
std::string decodeWith(std::string_view raw, const char* codePage) {
    // When the code page cannot be opened, the bytes pass through undecoded and fromValue's
    // unescape still runs on them.
    Converter conv("UTF-8", codePage);
    if (!conv.ok()) return std::string(raw);
    std::string out;
    out.reserve(raw.size() * 3 / 2 + 4);
    // iconv's input pointer is non-const in its signature; the bytes are only read through it.
    char* in = const_cast<char*>(raw.data());
    std::size_t inLeft = raw.size();
    char buf[256];
    while (inLeft > 0) {
        char* o = buf;
        std::size_t oLeft = sizeof buf;
        // iconv converts into a 256-byte buffer at a time. Whatever it wrote is appended before
        // its result is checked, including on failure.
        const std::size_t r = iconv(conv.get(), &in, &inLeft, &o, &oLeft);
        out.append(buf, static_cast<std::size_t>(o - buf));
        if (r == static_cast<std::size_t>(-1)) {
            // E2BIG only means the buffer filled up. The loop flushes it and goes on from where
            // iconv stopped.
            if (errno == E2BIG) continue;
            // An invalid or cut-off sequence: one byte of it is lost, the rest is read again.
            appendUtf8(out, kReplacement);
            ++in;
            --inLeft;
            // Resets the converter's shift state so that the next byte is read as a fresh start.
            iconv(conv.get(), nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

}  // namespace

std::string sanitizeUtf8(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    // Each call consumes at least one byte, so the loop ends on any input.
    for (std::size_t i = 0; i < raw.size();) appendUtf8(out, nextCodePoint(raw, i));
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    // Values UTF-8 cannot carry become U+FFFD first. For example, 0x4E2D takes the three-byte
    // branch and gives E4 B8 AD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The version test compares strings, which orders correctly only because it demands six characters
// starting "AC". "AC1015" falls through to the code page, "AC1024" is UTF-8, and "AC10210" is not
// recognised. The code page is matched without regard to ASCII case; every unnamed or unknown page
// is read as Latin-1.
TextEncoding encodingOf(std::string_view acadVersion, std::string_view codePage) {
    // AC1021 is R2007, the first version written in UTF-8.
    if (acadVersion.size() == 6 && acadVersion.substr(0, 2) == "AC" && acadVersion >= "AC1021")
        return TextEncoding::Utf8;
    std::string page;
    for (char c : codePage) page += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    if (page == "ANSI_936" || page == "GBK" || page == "GB2312" || page == "ANSI_20936")
        return TextEncoding::Gbk;
    if (page == "UTF-8" || page == "UTF8") return TextEncoding::Utf8;
    return TextEncoding::Latin1;
}

std::string toGbkValue(std::string_view utf8) {
    // One converter from UTF-32LE serves every non-ASCII character of the value.
    Converter conv("GBK", "UTF-32LE");
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = nextCodePoint(utf8, i);
        // ASCII never goes through iconv. Control characters become caret codes, so a tab (0x09)
        // is written "^I" and a newline "^J", and no value can contain a line break.
        if (cp < 0x80) {
            const char c = static_cast<char>(cp);
            const char after = i < utf8.size() ? utf8[i] : '\0';
            if (cp < 0x20) {
                out += '^';
                out += static_cast<char>(c + '@');
            } else if (c == '^' && (after == ' ' || (after >= '@' && after <= '_'))) {
                // Only a caret that would read as a code is written as one.
                out += "^ ";
            } else {
                out += c;
            }
            continue;
        }
        // Two bytes of GBK, or an escape: a one-byte result (the euro sign in some tables) is
        // not read alike by every program.
        if (conv.ok()) {
            // The code point is laid out as four little-endian bytes, which is one UTF-32LE
            // character for iconv.
            unsigned char in[4] = {static_cast<unsigned char>(cp),
                                   static_cast<unsigned char>(cp >> 8),
                                   static_cast<unsigned char>(cp >> 16), 0};
            char* ip = reinterpret_cast<char*>(in);
            std::size_t inLeft = 4;
            char buf[8];
            char* op = buf;
            std::size_t outLeft = sizeof buf;
            // Only a result of exactly two bytes is kept. A failure, or a result of any other
            // length, resets the converter and falls through to an escape.
            if (iconv(conv.get(), &ip, &inLeft, &op, &outLeft) != static_cast<std::size_t>(-1) &&
                op - buf == 2) {
                out.append(buf, 2);
                continue;
            }
            iconv(conv.get(), nullptr, nullptr, nullptr, nullptr);
        }
        // Code points beyond U+FFFF are written as a surrogate pair of escapes, which unescape
        // joins again: U+1F600 gives "\U+D83D\U+DE00".
        if (cp >= 0x10000) {
            appendEscape(out, 0xD800 + ((cp - 0x10000) >> 10));
            appendEscape(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            appendEscape(out, cp);
        }
    }
    return out;
}

std::string fromValue(std::string_view raw, TextEncoding encoding) {
    // A value of pure ASCII reads the same in all three encodings, so only its escapes and caret
    // codes are undone.
    bool ascii = true;
    for (char c : raw)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) return unescape(raw);
    switch (encoding) {
        case TextEncoding::Gbk:
            return unescape(decodeWith(raw, "GBK"));
        case TextEncoding::Latin1: {
            std::string out;
            // Latin-1 maps each byte to the code point of the same value: 0xE9 gives U+00E9,
            // written as C3 A9.
            for (char c : raw) appendUtf8(out, static_cast<unsigned char>(c));
            return unescape(out);
        }
        case TextEncoding::Utf8:
            break;
    }
    // Decoding comes before unescaping in every branch. Escapes and caret codes are ASCII, so they
    // survive decoding and unescape then works on UTF-8 throughout.
    return unescape(sanitizeUtf8(raw));
}

}  // namespace moyan::dxf
