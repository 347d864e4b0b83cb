#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace tarvix {

// Whether the printer system could ever hold a queue of this name: 1 to 127 bytes of UTF-8 with
// no space, control, invisible or direction-changing character, "/", "\\", "?", "'", "\"" or
// "#". Names that fail are never handed to the printer system, so no name can reach another
// resource or an option of it. Inline: the printer system's own library (yazici_sistemi.so)
// needs it too, and sees nothing of app.so.
inline bool yaziciAdiGecerli(const QString &ad) {
    const QByteArray u8 = ad.toUtf8();
    if (u8.isEmpty() || u8.size() > 127)
        return false;
    for (const char c : u8) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b == 0x7f || c == '/' || c == '\\' || c == '?' || c == '\'' || c == '"' || c == '#')
            return false;
    }
    // Control characters beyond ASCII (U+0080–U+009F, line and paragraph separators) as well, and
    // the invisible and direction-changing ones (U+200B, U+202E, U+2066 …): a name that shows
    // other than it is could pass for another printer.
    for (const QChar ch : ad) {
        const QChar::Category tur = ch.category();
        if (tur == QChar::Other_Control || tur == QChar::Other_Format || tur == QChar::Separator_Line ||
            tur == QChar::Separator_Paragraph || tur == QChar::Separator_Space)
            return false;
    }
    return true;
}

} // namespace tarvix
