// Text for links: the form encoding with blanks as %20.
#include "platform/url.h"

#include <gtest/gtest.h>

namespace {

TEST(EscapeURL, EncodesLikeAFormWithBlanksAsPercent20) {
  EXPECT_EQ(eng::EscapeURL("Tombthumper Feedback"), "Tombthumper%20Feedback");
  EXPECT_EQ(eng::EscapeURL("a+b&c=d/e?"), "a%2Bb%26c%3Dd%2Fe%3F");
  EXPECT_EQ(eng::EscapeURL("keep-_.*09Az"), "keep-_.*09Az");
  EXPECT_EQ(eng::EscapeURL("\xC3\xA9"), "%C3%A9");  // é as its UTF-8 bytes
}

}  // namespace
