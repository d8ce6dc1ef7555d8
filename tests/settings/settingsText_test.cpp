/*
 * Checks the conversion between file bytes and text, and the marking of remark lines. Decoding
 * turns valid UTF-8 into UTF-16 and gives a byte outside a valid sequence the unit 0xDC00 plus its
 * value, so 0xFF becomes 0xDCFF. Encoding turns such units back into their bytes, which is how a
 * file in an 8-bit code page survives a round trip.
 */
#include "settings/settingsText.h"

#include "settingsTestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;
using settingsText::decodeFileBytes;
using settingsText::encodeFileText;

namespace {

// Takes the UTF-16 units as given, lone surrogates included.
QString units(std::initializer_list<char16_t> list) {
    QString text;
    for (const char16_t unit : list)
        text.append(QChar(unit));
    return text;
}

struct DecodeCase {
    const char* what;
    QByteArray bytes;
    QString text;
};

TEST(settingsText, decodesUtf8AndKeepsEveryOtherByteAsItsOwnCharacter) {
    const DecodeCase cases[] = {
        {"ascii", "key=value"_ba, u"key=value"_s},
        {"NUL is an ordinary character", "a\0b"_ba, units({u'a', 0, u'b'})},
        {"two-byte sequence", "\xC3\xA9"_ba, units({0x00E9})},
        {"three-byte sequence", "\xE2\x82\xAC"_ba, units({0x20AC})},
        {"four-byte sequence", "\xF0\x9D\x84\x9E"_ba, units({0xD834, 0xDD1E})},
        {"stray byte", "a\xFF"_ba, units({u'a', 0xDCFF})},
        {"overlong form", "\xC0\xAF"_ba, units({0xDCC0, 0xDCAF})},
        {"overlong three-byte form", "\xE0\x80\xAF"_ba, units({0xDCE0, 0xDC80, 0xDCAF})},
        {"encoded surrogate", "\xED\xA0\x80"_ba, units({0xDCED, 0xDCA0, 0xDC80})},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80"_ba, units({0xDCF4, 0xDC90, 0xDC80, 0xDC80})},
        {"sequence cut short by the end", "\xE2\x82"_ba, units({0xDCE2, 0xDC82})},
        {"sequence cut short by a line end", "\xE2\x82\r\n"_ba, units({0xDCE2, 0xDC82, u'\r', u'\n'})},
        {"lone continuation byte", "\x80z"_ba, units({0xDC80, u'z'})},
        {"text from an 8-bit code page", "caf\xE9"_ba, units({u'c', u'a', u'f', 0xDCE9})},
    };
    // Each row is checked in both directions, so a case is also a round trip.
    for (const auto& c : cases) {
        EXPECT_EQ(decodeFileBytes(c.bytes), c.text) << c.what;
        EXPECT_EQ(encodeFileText(c.text), c.bytes) << c.what;
    }
}

TEST(settingsText, anyBytesComeBackUnchanged) {
    // The fixed seed gives the same 65536 bytes in each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray junk;
    for (int i = 0; i < 1 << 16; ++i)
        junk.append(char(byte(random)));
    EXPECT_EQ(encodeFileText(decodeFileBytes(junk)), junk);

    // In rising order no lead byte is followed by a continuation byte, so 0x80 to 0xFF are met as
    // 128 stray bytes.
    QByteArray everyByte;
    for (int value = 0; value < 256; ++value)
        everyByte.append(char(value));
    EXPECT_EQ(encodeFileText(decodeFileBytes(everyByte)), everyByte);
}

// 0xD800 and 0xDC10 lie outside 0xDC80 to 0xDCFF, the units that carry a stray byte, so EF BF BD
// is written.
TEST(settingsText, aSurrogateThatStandsForNoByteIsWrittenAsTheReplacementCharacter) {
    // The b is spelt \x62 because a hex escape would take a following b as one more digit.
    EXPECT_EQ(encodeFileText(units({u'a', 0xD800, u'b'})), "a\xEF\xBF\xBD\x62"_ba);
    EXPECT_EQ(encodeFileText(units({0xDC10})), "\xEF\xBF\xBD"_ba);
}

// A line ends at CRLF, so the text after a lone line feed gets no mark. Empty lines and lines that
// already start with the mark stay as they are, and nothing is added after a final CRLF.
TEST(settingsText, remarkLinesGetTheRemarkCharacterInFront) {
    const struct {
        QString text;
        QString marked;
    } cases[] = {
        {u""_s, u""_s},
        {u"note"_s, u";note"_s},
        {u";note"_s, u";note"_s},
        {u"one\r\ntwo\r\n"_s, u";one\r\n;two\r\n"_s},
        {u";one\r\n\r\ntwo"_s, u";one\r\n\r\n;two"_s},
        {u" indented"_s, u"; indented"_s},
        {u"\ttabbed"_s, u";\ttabbed"_s},
        {u"lone\nline feed"_s, u";lone\nline feed"_s},
        {u"#other"_s, u";#other"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settingsText::markRemarkLines(c.text, u';'), c.marked);
}

} // namespace
