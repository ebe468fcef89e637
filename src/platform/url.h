// Links outside the game: text made safe for a link, and which links may be opened at all.
#pragma once

#include <string>
#include <string_view>

namespace eng {

// The standard form encoding (UTF-8 bytes, letters, digits and "-_.*" kept, everything else as
// %XX) with a blank written as %20.
std::string EscapeURL(std::string_view text);

// A mail address for a "mailto:" link: the mailbox and the domain each encoded as above, the
// last "@" between them kept, so no text of the address can add a recipient, a header or a body.
std::string EscapeAddress(std::string_view address);

// Whether `url` may be opened outside the game: a web ("http:", "https:") or mail ("mailto:")
// link, in any case, with something after the scheme and no blank, control or non-ASCII byte.
// So it never names a file or a script, and never reads as an option of the opener.
bool IsOutsideLink(std::string_view url);

}  // namespace eng
