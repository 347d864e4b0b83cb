/*
 * Maps a sound code to a bundled WAV file and hands both to the player chosen at creation.
 * Exceptions from that player stop in cal, which turns them into a log line and false.
 */
#include "app/bildirim/bildirim_sesi.h"

#include "app/bildirim/bildirim_sesleri.h"
#include "app/bildirim/tembel_ses_calar.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDebug>
#include <QFile>

#include <exception>

namespace tarvix {

namespace {

void logla(const QString &metin) {
    qDebug().noquote() << QStringLiteral("[bildirim-ses] ") + metin;
}

} // namespace

BildirimSesi::BildirimSesi(std::unique_ptr<SesCalar> calar) : calar_(std::move(calar)) {}

std::unique_ptr<BildirimSesi> BildirimSesi::olustur(Kapsayici &) {
    // Read once at creation: changing the variable later does not switch an existing player.
    const QString kayit = qEnvironmentVariable(kKayitDegiskeni);
    if (!kayit.isEmpty())
        return std::make_unique<BildirimSesi>(std::make_unique<KayitSesCalar>(kayit));
    return std::make_unique<BildirimSesi>(std::make_unique<TembelSesCalar>());
}

std::optional<QString> BildirimSesi::dosyaYolu(const QString &kod) {
    // Only listed codes become part of a path: "zil" gives ":/bildirim/sesler/zil.wav".
    if (kod == kSessizBildirimSesi || !bildirimSesiGecerli(kod))
        return std::nullopt;
    return QStringLiteral(":/bildirim/sesler/") + kod + QStringLiteral(".wav");
}

bool BildirimSesi::cal(const std::optional<QString> &kod) {
    // "sessiz" has to leave here: dosyaYolu gives none for it too, and it would be logged as an
    // unknown code.
    if (!kod || kod->isEmpty() || *kod == kSessizBildirimSesi)
        return false;
    try {
        const std::optional<QString> yol = dosyaYolu(*kod);
        if (!yol) {
            logla(QStringLiteral("bilinmeyen ses kodu: ") + *kod);
            return false;
        }
        if (!QFile::exists(*yol)) {
            logla(QStringLiteral("ses dosyası yok: ") + *yol);
            return false;
        }
        return calar_->cal(*kod, *yol);
    } catch (const std::exception &e) {
        logla(QStringLiteral("ses çalınamadı (") + *kod + QStringLiteral("): ") +
              QString::fromUtf8(e.what()));
    } catch (...) {
        logla(QStringLiteral("ses çalınamadı (") + *kod + QStringLiteral("): bilinmeyen hata"));
    }
    // Reached only after one of the handlers above has logged.
    return false;
}

BildirimSesi &bildirimSesiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<BildirimSesi>();
}

} // namespace tarvix
