// Text for links: the form encoding with blanks as %20, mail addresses, and which links may be
// opened outside the game.
#include "platform/url.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace {

TEST(EscapeURL, EncodesLikeAFormWithBlanksAsPercent20) {
  EXPECT_EQ(eng::EscapeURL("Tombthumper Feedback"), "Tombthumper%20Feedback");
  EXPECT_EQ(eng::EscapeURL("a+b&c=d/e?"), "a%2Bb%26c%3Dd%2Fe%3F");
  EXPECT_EQ(eng::EscapeURL("keep-_.*09Az"), "keep-_.*09Az");
  EXPECT_EQ(eng::EscapeURL("\xC3\xA9"), "%C3%A9");  // é as its UTF-8 bytes
}

// Whatever the address holds, it stays one address: no second recipient, header or body.
TEST(EscapeAddress, KeepsTheLastAtAndEncodesBothSides) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"feedback@tombthumper.net", "feedback@tombthumper.net"},
      {"a@b.c?cc=evil@x.y&body=hi", "a%40b.c%3Fcc%3Devil@x.y%26body%3Dhi"},
      {"no address", "no%20address"},
      {"", ""},
  };
  for (const auto& [address, encoded] : cases) EXPECT_EQ(eng::EscapeAddress(address), encoded);
}

TEST(IsOutsideLink, OnlyWebAndMailLinksWithoutBlanksOrControlBytes) {
  const std::pair<std::string_view, bool> cases[] = {
      {"https://tombthumper.net/?id=net.tombthumper.game&hl=en", true},
      {"HTTP://tombthumper.net", true},
      {"mailto:feedback@tombthumper.net?subject=Tombthumper%20Feedback", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"--help", false},
      {"-https://x", false},
      {"https://", false},
      {"mailto:", false},
      {"https://a b", false},
      {"https://a\nb", false},
      {"https://a\x1b[2J", false},
      {"https://\xC3\xA9", false},
      {"", false},
  };
  for (const auto& [url, allowed] : cases) EXPECT_EQ(eng::IsOutsideLink(url), allowed) << url;
}

}  // namespace
