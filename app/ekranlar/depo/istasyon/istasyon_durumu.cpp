/*
 * Holds the station's display state and the requests to open it. IstasyonDurumuNotifier reads the
 * stored name when it is built and writes back each state set through ayarla.
 * IstasyonIstegiNotifier opens the station through that same ayarla, so an opening by request is
 * stored too and counts as a choice.
 */
#include "app/ekranlar/depo/istasyon/istasyon_durumu.h"

#include "app/core/yerel_ayar.h"
#include "app/ekranlar/depo/depo_ayarlari.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <utility>

namespace tarvix {

namespace {

// The container's settings when it holds its own (tests, tools), else the process's.
YerelAyar &ayarlar(Kapsayici &kapsayici) {
    YerelAyar *ayar = kapsayici.bul<YerelAyar>();
    return ayar ? *ayar : YerelAyar::instance();
}

IstasyonDurumu oku(const YerelAyar &ayar) {
    const QString ad = istasyonDurumu(ayar);
    // A name other than these two reads as open.
    if (ad == u"dar")
        return IstasyonDurumu::dar;
    if (ad == u"kapali")
        return IstasyonDurumu::kapali;
    return IstasyonDurumu::acik;
}

QString adi(IstasyonDurumu durum) {
    switch (durum) {
    case IstasyonDurumu::dar:
        return QStringLiteral("dar");
    case IstasyonDurumu::kapali:
        return QStringLiteral("kapali");
    case IstasyonDurumu::acik:
        break;
    }
    return QStringLiteral("acik");
}

// Fire and forget: a failed write is not reported, the value holds for this run.
QCoro::Task<> sakla(YerelAyar &ayar, QString ad) {
    co_await istasyonDurumuAyarla(ayar, ad);
}

} // namespace

int istasyonGenisligi(IstasyonDurumu durum) {
    switch (durum) {
    case IstasyonDurumu::acik:
        return 330;
    case IstasyonDurumu::dar:
        return 46;
    case IstasyonDurumu::kapali:
        break;
    }
    return 0;
}

IstasyonDurumuNotifier::IstasyonDurumuNotifier(Kapsayici &kapsayici)
    : IstasyonDurumuNotifier(ayarlar(kapsayici)) {}

IstasyonDurumuNotifier::IstasyonDurumuNotifier(YerelAyar &ayar, QObject *ust)
    : QObject(ust), ayar_(ayar), durum_(oku(ayar)), secildi_([&ayar] {
          // Only a stored string counts as a choice; a missing key or a value of another type
          // leaves secildi_ false.
          const Json *d = ayar.deger(kIstasyonDurumu);
          return d && d->is_string();
      }()) {}

void IstasyonDurumuNotifier::ilkDurumuBelirle(int pencereYuksekligi) {
    // The exchange stands first so that even a call that changes nothing uses up the single
    // chance. With no stored choice, a height of 800 narrows an open station and 900 leaves it
    // whole; a later 800 then does nothing.
    if (std::exchange(belirlendi_, true) || secildi_ || pencereYuksekligi >= kKisaPencere ||
        durum_ != IstasyonDurumu::acik)
        return;
    durum_ = IstasyonDurumu::dar;
    Q_EMIT degisti();
}

void IstasyonDurumuNotifier::ayarla(IstasyonDurumu durum) {
    const bool degisen = durum != durum_;
    durum_ = durum;
    secildi_ = true;
    belirlendi_ = true;
    sakla(ayar_, adi(durum));
    if (degisen)
        Q_EMIT degisti();
}

IstasyonIstegiNotifier::IstasyonIstegiNotifier(Kapsayici &kapsayici)
    : durum_(istasyonDurumuProvider(kapsayici)) {}

void IstasyonIstegiNotifier::ac(std::optional<QString> tip) {
    durum_.ayarla(IstasyonDurumu::acik);
    ++sayac_;
    // Set before the signal, because listeners read the type back from here; a request without one
    // replaces the earlier type with none.
    tip_ = std::move(tip);
    Q_EMIT istendi();
}

IstasyonDurumuNotifier &istasyonDurumuProvider(Kapsayici &kapsayici) {
    return kapsayici.al<IstasyonDurumuNotifier>();
}

IstasyonIstegiNotifier &istasyonIstegiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<IstasyonIstegiNotifier>();
}

} // namespace tarvix
