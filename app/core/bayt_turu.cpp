/*
 * Tells a file's type by comparing its first bytes with fixed signatures, and gives each type its
 * extension.
 */
#include "app/core/bayt_turu.h"

namespace tarvix {

namespace {

// The size is tested first, since slicing past the end is undefined; data that is too short simply
// does not match.
bool basliyor(QByteArrayView b, qsizetype yer, QByteArrayView imza) {
    return b.size() >= yer + imza.size() && b.sliced(yer, imza.size()) == imza;
}

} // namespace

std::optional<BaytTuru> baytTuru(QByteArrayView b) {
    if (basliyor(b, 0, QByteArrayView("\x89PNG\r\n\x1a\n", 8)))
        return BaytTuru::png;
    if (basliyor(b, 0, QByteArrayView("\xff\xd8\xff", 3)))
        return BaytTuru::jpeg;
    if (basliyor(b, 0, "GIF8"))
        return BaytTuru::gif;
    // RIFF also opens WAV files, so bytes 8 to 11 decide; bytes 4 to 7 hold a size and are
    // skipped.
    if (basliyor(b, 0, "RIFF") && basliyor(b, 8, "WEBP"))
        return BaytTuru::webp;
    if (basliyor(b, 0, "%PDF-"))
        return BaytTuru::pdf;
    return std::nullopt;
}

QString baytTuruUzantisi(BaytTuru tur) {
    switch (tur) {
    case BaytTuru::png:
        return QStringLiteral("png");
    case BaytTuru::jpeg:
        return QStringLiteral("jpg");
    case BaytTuru::gif:
        return QStringLiteral("gif");
    case BaytTuru::webp:
        return QStringLiteral("webp");
    case BaytTuru::pdf:
        return QStringLiteral("pdf");
    }
    // Reached only by a value outside the enumerators.
    return QStringLiteral("bin");
}

} // namespace tarvix
