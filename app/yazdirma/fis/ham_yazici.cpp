#include "app/yazdirma/fis/ham_yazici.h"

#include "app/core/is_havuzlari.h"
#include "app/yazdirma/yazici_hatasi.h"
#include "platform/yazici_sistemi.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <memory>
#include <optional>

namespace tarvix {

namespace {

// What the job reports: nothing, or the text of its failure.
using HamSonuc = std::optional<QString>;

QString sonucMetni(IsSonucu sonuc, const QString &ad) {
    switch (sonuc) {
    case IsSonucu::Tamam:
        return {};
    case IsSonucu::Bulunamadi:
        return QStringLiteral("Yazıcı bulunamadı (%1). Yazıcının kurulu ve bağlı olduğunu kontrol edin.")
            .arg(ad);
    case IsSonucu::Baslatilamadi:
        return QStringLiteral("Yazdırma işi başlatılamadı (%1). Yazıcı çevrimdışı ya da meşgul olabilir.")
            .arg(ad);
    case IsSonucu::SayfaKabulEdilmedi:
        return QStringLiteral("Yazıcı sayfayı kabul etmedi (%1).").arg(ad);
    case IsSonucu::CozunurlukYok:
    case IsSonucu::Aktarilamadi:
    case IsSonucu::Tamamlanamadi:
        // The bytes did not all reach the queue: the receipt may be missing or cut short.
        return QStringLiteral("Fiş yazıcıya gönderilemedi (%1).").arg(ad);
    }
    return QStringLiteral("Fiş yazıcıya gönderilemedi (%1).").arg(ad);
}

// Blocks: a job of the background pool. The printer system opens and closes what it uses on
// every path; a failure it could not put into words comes back with the gateway's prefix.
HamSonuc hamYaz(const std::shared_ptr<YaziciSistemi> &sistem, const QString &ad, const QString &belgeAdi,
                const QByteArray &bytes) {
    try {
        const IsSonucu sonuc = sistem->hamIs(ad, belgeAdi, bytes);
        if (sonuc == IsSonucu::Tamam)
            return std::nullopt;
        return sonucMetni(sonuc, ad);
    } catch (const std::exception &e) {
        return QStringLiteral("Yazıcı işlemi başarısız: ") + QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Yazıcı işlemi başarısız: bilinmeyen hata");
    }
}

} // namespace

QCoro::Task<> HamYazici::gonder(QString yazici, QByteArray bytes, QString belgeAdi) {
    const QString ad = yazici.trimmed();
    if (ad.isEmpty())
        throw YaziciHatasi(QStringLiteral("Yazıcı seçilmedi."));
    if (bytes.isEmpty())
        co_return;
    std::shared_ptr<YaziciSistemi> sistem = yaziciSistemi();
    auto is = [sistem, ad, belgeAdi, bytes]() -> HamSonuc {
        return hamYaz(sistem, ad, belgeAdi, bytes);
    };
    QFuture<HamSonuc> gelecek = QtConcurrent::run(arkaPlanHavuzu(), std::move(is));
    co_await gelecek;
    if (!gelecek.isValid() || gelecek.resultCount() < 1)
        throw YaziciHatasi(QStringLiteral("Yazıcı işlemi başarısız: iş sonuçlanmadı"));
    if (const HamSonuc hata = gelecek.result())
        throw YaziciHatasi(*hata);
}

} // namespace tarvix
