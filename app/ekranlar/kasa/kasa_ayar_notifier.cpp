/*
 * Holds the current settings: starts from the defaults, reads the file once the event loop runs,
 * and announces changes through degisti. A counter of saves lets a finished read notice that
 * kaydet ran meanwhile; it then leaves the value alone but still emits yuklemeBitti.
 */
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"

#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>
#include <QTimer>

namespace tarvix {

KasaAyarNotifier::KasaAyarNotifier(Kapsayici &kapsayici) : KasaAyarNotifier(kasaYerelProvider(kapsayici)) {}

KasaAyarNotifier::KasaAyarNotifier(KasaYerel &yerel, QObject *ust) : QObject(ust), yerel_(yerel) {
    QTimer::singleShot(0, this, [this] { yukle(); });
}

QCoro::Task<> KasaAyarNotifier::yukle() {
    QPointer<KasaAyarNotifier> ben(this);
    const quint64 once = kayitlar_;
    const KasaAyar okunan = co_await yerel_.ayarOku();
    // The notifier may be destroyed while the read is awaited, so no member may be touched before
    // this check.
    if (!ben)
        co_return;
    const bool degisecek = kayitlar_ == once && !(okunan == deger_);
    if (kayitlar_ == once)
        deger_ = okunan;
    yuklendi_ = true;
    if (degisecek)
        Q_EMIT degisti(deger_);
    Q_EMIT yuklemeBitti();
}

QCoro::Task<> KasaAyarNotifier::kaydet(KasaAyar ayar) {
    ++kayitlar_;
    deger_ = ayar;
    Q_EMIT degisti(deger_);
    co_await yerel_.ayarYaz(std::move(ayar));
}

QCoro::Task<> KasaAyarNotifier::temaSec(bool koyu) {
    KasaAyar::Degisiklik d;
    d.koyuTema = koyu;
    KasaAyar yeni = deger_.copyWith(d);
    co_await kaydet(std::move(yeni));
}

KasaAyarNotifier &kasaAyarProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaAyarNotifier>();
}

} // namespace tarvix
