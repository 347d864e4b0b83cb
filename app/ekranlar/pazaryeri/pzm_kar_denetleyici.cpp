/*
 * Holds the board's state and emits degisti after each change, so a view only has to redraw. A
 * load runs as a coroutine that may outlive both this object and its own turn, so its reply is
 * checked against sayac_ before it is stored. The table is not kept but computed from board,
 * choice and rule.
 */
#include "app/ekranlar/pazaryeri/pzm_kar_denetleyici.h"

#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/pazaryeri/pzm_kar_istemci.h"

#include <QRegularExpression>
#include <QTimer>

namespace tarvix {

KarPanosuDenetleyici::KarPanosuDenetleyici(Kapsayici &oturum, const QString &ay, QDate bugun,
                                           std::shared_ptr<KpAyarDeposu> depo, QObject *ust)
    : QObject(ust), oturum_(oturum), depo_(std::move(depo)), enSon_(kpAyMetni(bugun)) {
    static const QRegularExpression kAy(QStringLiteral("^\\d{4}-\\d{2}$"));
    // Zero-padded year-month texts sort by date: with "2025-03" as the last month, "2025-04" falls
    // back to "2025-03".
    ay_ = kAy.match(ay).hasMatch() && !(ay > enSon_) ? ay : enSon_;
    // The settings and the first load start together; the load does not wait for them.
    QTimer::singleShot(0, this, [this] {
        if (!depo_)
            return;
        const KpAyarOkumasi o = depo_->oku();
        ayar_ = o.ayar;
        secim_ = o.secim;
        ayarUyarisi_ = o.uyari;
        Q_EMIT ayarOkundu();
        Q_EMIT degisti();
    });
    // Runs inside the constructor, before anyone can connect; the settings read above is delayed,
    // so its signals do reach the view.
    _yukle();
}

std::optional<KpTablo> KarPanosuDenetleyici::tablo() const {
    if (!pano_)
        return std::nullopt;
    return kpTabloHesapla(*pano_, secim_, ayar_);
}

void KarPanosuDenetleyici::_yukle() {
    const int sayac = ++sayac_;
    // donemler_ is left alone, so the period cards stay while a month loads.
    pano_.reset();
    hata_ = nullptr;
    acikGunler_.clear();
    Q_EMIT degisti();
    QCoro::Task<> t =
        yukleGorevi(QPointer<KarPanosuDenetleyici>(this), kpIstemciProvider(oturum_), ay_, sayac);
}

QCoro::Task<> KarPanosuDenetleyici::yukleGorevi(QPointer<KarPanosuDenetleyici> ben, KpIstemci istemci,
                                                QString ay, int sayac) {
    QCoro::Task<IstekYaniti<KpPano>> okuma = yanitiBekle(istemci.pano(ay));
    IstekYaniti<KpPano> pano = co_await std::move(okuma);
    // A reply after the screen closed, or after a newer load started, is dropped.
    if (!ben || ben->sayac_ != sayac)
        co_return;
    if (pano.deger) {
        // Copied first, because the next line moves the whole board away.
        ben->donemler_ = pano.deger->donemler;
        ben->pano_ = std::move(pano.deger);
    } else {
        ben->hata_ = pano.hata;
    }
    Q_EMIT ben->degisti();
}

void KarPanosuDenetleyici::_ayDegis(QString ay) {
    if (ay > enSon_)
        ay = enSon_;
    if (ay != ay_) {
        ay_ = ay;
        // Choosing the shown month again loads only after a failed load, not during a running one.
        _yukle();
    } else if (!pano_ && hata_) {
        _yukle();
    }
}

void KarPanosuDenetleyici::_ayarDegis(const KpEsikAyari &ayar) {
    ayar_ = ayar;
    Q_EMIT degisti();
    _kaydet();
}

void KarPanosuDenetleyici::_cip(const QString &kod) {
    if (!pano_)
        return;
    // The choice is worked out against the board's channels, hence the early return without one.
    secim_ = kpCipDokun(*pano_, secim_, kod);
    acikGunler_.clear();
    Q_EMIT degisti();
    _kaydet();
}

void KarPanosuDenetleyici::gunAcKapa(const QString &gun) {
    if (acikGunler_.contains(gun))
        acikGunler_.remove(gun);
    else
        acikGunler_.insert(gun);
    Q_EMIT degisti();
}

void KarPanosuDenetleyici::_kaydet() {
    if (depo_)
        depo_->yaz(ayar_, secim_);
}

} // namespace tarvix
