/*
 * Tests a queue name in two passes: its UTF-8 bytes for length and ASCII characters, then its
 * UTF-16 units for Unicode categories.
 */
#include "platform/yazici_sistemi.h"

namespace tarvix {

bool yaziciAdiGecerli(const QString &ad) {
    const QByteArray u8 = ad.toUtf8();
    if (u8.isEmpty() || u8.size() > 127)
        return false;
    for (const char c : u8) {
        // Where char is signed, bytes from 0x80 up would be negative and caught by the <= 0x20
        // test, refusing every non-ASCII letter.
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b == 0x7f || c == '/' || c == '\\' || c == '?' || c == '\'' || c == '"' || c == '#')
            return false;
    }
    // Control characters beyond ASCII (U+0080–U+009F, line and paragraph separators) as well.
    for (const QChar ch : ad) {
        if (ch.category() == QChar::Other_Control || ch.category() == QChar::Separator_Line ||
            ch.category() == QChar::Separator_Paragraph || ch.category() == QChar::Separator_Space)
            return false;
    }
    return true;
}

} // namespace tarvix
