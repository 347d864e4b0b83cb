#include "platform/yazici_sistemi.h"

#include "platform/yan_kutuphane.h"

#include <QDebug>
#include <QMutex>

namespace tarvix {

namespace {

QMutex kilit;
std::shared_ptr<YaziciSistemi> ayarlanan;

using Olustur = YaziciSistemi *(*)();

// In place of the scheduler's when its library cannot be loaded: every question goes unanswered
// and every job fails to start, so callers show their "printer system" errors, not a crash.
class YanitsizYaziciSistemi final : public YaziciSistemi {
public:
    std::optional<QList<YaziciKaydi>> yazicilar() override { return std::nullopt; }
    QString varsayilan() override { return {}; }
    YaziciBulma durum(const QString &, YaziciDurumBilgisi *) override { return YaziciBulma::SistemYanitsiz; }
    std::optional<int> dpi(const QString &) override { return std::nullopt; }
    IsSonucu hamIs(const QString &, const QString &, const QByteArray &) override {
        return IsSonucu::Baslatilamadi;
    }
    IsSonucu sayfaIsi(const QString &, const QString &, QSizeF, int, const QList<BaskiSayfasi> &) override {
        return IsSonucu::Baslatilamadi;
    }
    int dosyaIsi(const QString &, const QString &, const QString &, const QByteArray &) override { return 0; }
};

// The scheduler's printer system (Qt's print support, libcups and what they pull in) is in a
// library of its own beside this one, loaded by the first print or printer question.
std::shared_ptr<YaziciSistemi> zamanlayicininki() {
    const QString yol = yanKutuphaneYolu(reinterpret_cast<const void *>(&zamanlayicininki),
                                         QStringLiteral("yazici_sistemi.so"));
    QString hata;
    if (const auto olustur =
            reinterpret_cast<Olustur>(yanKutuphaneSembolu(yol, "tarvix_yazici_sistemi_olustur", &hata)))
        return std::shared_ptr<YaziciSistemi>(olustur());
    qWarning().noquote() << QStringLiteral("[yazdırma] yazıcı sistemi yüklenemedi, yazdırılamayacak: ") +
                                hata;
    return std::make_shared<YanitsizYaziciSistemi>();
}

} // namespace

std::shared_ptr<YaziciSistemi> yaziciSistemi() {
    QMutexLocker k(&kilit);
    if (!ayarlanan)
        ayarlanan = zamanlayicininki();
    return ayarlanan;
}

void yaziciSisteminiAyarla(std::shared_ptr<YaziciSistemi> sistem) {
    QMutexLocker k(&kilit);
    ayarlanan = std::move(sistem);
}

} // namespace tarvix
