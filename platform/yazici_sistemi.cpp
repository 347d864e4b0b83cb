#include "platform/yazici_sistemi.h"

#include "platform/cups_yazici_sistemi.h"

#include <QMutex>

namespace tarvix {

namespace {

QMutex kilit;
std::shared_ptr<YaziciSistemi> ayarlanan;

} // namespace

bool yaziciAdiGecerli(const QString &ad) {
    const QByteArray u8 = ad.toUtf8();
    if (u8.isEmpty() || u8.size() > 127)
        return false;
    for (const char c : u8) {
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

std::shared_ptr<YaziciSistemi> yaziciSistemi() {
    QMutexLocker k(&kilit);
    if (!ayarlanan)
        ayarlanan = std::make_shared<CupsYaziciSistemi>();
    return ayarlanan;
}

void yaziciSisteminiAyarla(std::shared_ptr<YaziciSistemi> sistem) {
    QMutexLocker k(&kilit);
    ayarlanan = std::move(sistem);
}

} // namespace tarvix
