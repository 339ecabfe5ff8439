#pragma once

#include <string>

namespace engine {

// Our texts are UTF-8; Java strings are UTF-16. Going through UTF-16 (rather than JNI's modified UTF-8)
// keeps characters outside the basic plane and embedded zeros intact. Bytes that are not UTF-8, and
// unpaired surrogates, become U+FFFD instead of reaching the VM, which would abort on them.
std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const char16_t* text, size_t length);

}  // namespace engine
