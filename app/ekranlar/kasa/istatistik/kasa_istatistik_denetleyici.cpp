/*
 * Holds the date range, the figures and the error of the till statistics. Choosing a shortcut or a
 * range sets both ends and then runs yukle(), which signals the start, awaits the client and
 * signals the end. A request counter decides which answer may change the state.
 */
#include "app/ekranlar/kasa/istatistik/kasa_istatistik_denetleyici.h"

#include "app/core/tr_bicim.h"
#include "app/core/yerel_an.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/istatistik/kasa_istatistik_istemci.h"

#include <QPointer>

namespace tarvix {

namespace {

// The same time on the clock n calendar days back: a day with a change of the clock is not
// 86,400 s long.
QDateTime gunlerOnce(const QDateTime &simdi, int n) {
    return yerelAn(simdi.date().addDays(-n), simdi.time());
}

QDateTime ayBasi(const QDateTime &simdi) {
    return QDateTime(QDate(simdi.date().year(), simdi.date().month(), 1), QTime(0, 0));
}

} // namespace

KasaIstatistikDenetleyici::KasaIstatistikDenetleyici(KasaAktarim &aktarim, Saat saat, QObject *ust)
    : QObject(ust), aktarim_(aktarim),
      saat_(saat ? std::move(saat) : Saat([] { return QDateTime::currentDateTime(); })) {
    // saat may have been moved from, so the clock is read through saat_.
    bit_ = saat_();
    bas_ = ayBasi(bit_);
}

void KasaIstatistikDenetleyici::kisayolSec(const QString &anahtar) {
    // Read once, so both ends of the range come from the same moment even around midnight.
    const QDateTime simdi = saat_();
    kisayol_ = anahtar;
    bit_ = simdi;
    // Today counts as a day, so seven days go back 6: from 10 March to 4 March.
    if (anahtar == u"bugun")
        bas_ = simdi;
    else if (anahtar == u"yedi")
        bas_ = gunlerOnce(simdi, 6);
    else if (anahtar == u"otuz")
        bas_ = gunlerOnce(simdi, 29);
    else
        bas_ = ayBasi(simdi);
    yukle();
}

QCoro::Task<> KasaIstatistikDenetleyici::aralikSec(QDate bas, QDate bit) {
    kisayol_.clear();
    bas_ = QDateTime(bas, QTime(0, 0));
    bit_ = QDateTime(bit, QTime(23, 59, 59));
    co_await yukle();
}

QCoro::Task<> KasaIstatistikDenetleyici::yukle() {
    // With load 1 still waiting, load 2 raises the counter to 2, so the answer of load 1 finds 1
    // != 2 and is dropped.
    const quint64 no = ++istekSayaci_;
    yukleniyor_ = true;
    hata_.reset();
    Q_EMIT degisti();
    QPointer<KasaIstatistikDenetleyici> ben(this);
    KasaIstatistikIstemci istemci(aktarim_);
    std::optional<KasaIstatistik> sonuc;
    std::optional<KsHata> hata;
    try {
        sonuc = co_await istemci.istatistik(crGun(bas_.date()), crGun(bit_.date()));
    } catch (const std::exception &e) {
        hata = KsHata::den(e);
    }
    // ben is tested first, as the controller may be gone after the wait. A dropped load leaves
    // yukleniyor_ alone, since the newer one clears it.
    if (!ben || no != ben->istekSayaci_)
        co_return;
    // A failed load keeps the earlier figures next to the new error.
    if (sonuc)
        ben->veri_ = std::move(sonuc);
    else
        ben->hata_ = std::move(hata);
    ben->yukleniyor_ = false;
    Q_EMIT ben->yuklendi();
}

} // namespace tarvix
