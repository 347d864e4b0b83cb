/*
 * Holds the state of the new-card wizard and sends its one create request. Edits replace the
 * stored form or picture list, take a new operation id and emit degisti, from which the window
 * redraws itself. kaydet checks the form, locks edits while the request runs and reports the
 * outcome through the Sorular callbacks. After each suspension or callback that may delete this
 * object, the guard pointer is tested before a member is used.
 */
#include "app/ekranlar/depo/urun_kayit/yeni_urun_denetleyici.h"

#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

// The prefilled barcode is written straight into the form, so it counts as the starting state and
// not as an edit.
YeniUrunDenetleyici::YeniUrunDenetleyici(Kapsayici &oturum, QString barkod, Sorular sorular, QObject *ust)
    : QObject(ust), oturum_(oturum), sorular_(std::move(sorular)), islemId_(depoIslemIdUret()),
      istasyon_(istasyonListeleriProvider(oturum).izle(0)) {
    girdi_.barkod = std::move(barkod);
    connect(&istasyon_.sinyal(), &SaglayiciSinyali::degisti, this, &YeniUrunDenetleyici::degisti);
}

YeniUrunDenetleyici::~YeniUrunDenetleyici() = default;

QList<IdAd> YeniUrunDenetleyici::depolar() const {
    const auto &d = istasyon_.durum();
    return d.deger ? d.deger->depolar : QList<IdAd>();
}

// A chosen warehouse that has dropped out of the watched list is ignored, so the request cannot
// carry an id the list no longer has.
std::optional<qint64> YeniUrunDenetleyici::etkinDepo() const {
    const QList<IdAd> liste = depolar();
    if (girdi_.depoId)
        for (const IdAd &d : liste)
            if (d.id == *girdi_.depoId)
                return girdi_.depoId;
    return liste.isEmpty() ? std::nullopt : std::optional<qint64>(liste.first().id);
}

void YeniUrunDenetleyici::tipSec(const QString &anahtar) {
    if (mesgul_)
        return;
    adim_ = 2;
    // Picking the same type again, for instance after going back, is no edit and keeps the
    // operation id.
    if (girdi_.stokTipi != anahtar) {
        girdi_.stokTipi = anahtar;
        girdiDegisti();
    }
    Q_EMIT degisti();
}

void YeniUrunDenetleyici::geri() {
    if (mesgul_)
        return;
    adim_ = 1;
    Q_EMIT degisti();
}

void YeniUrunDenetleyici::girdiAyarla(const UrunKayitGirdisi &girdi) {
    // Skipping an equal form matters beyond saving work: a new id for unchanged input would let a
    // repeated send create a second card.
    if (mesgul_ || girdi == girdi_)
        return;
    girdi_ = girdi;
    girdiDegisti();
    Q_EMIT degisti();
}

void YeniUrunDenetleyici::gorselleriAyarla(const YuklenecekGorseller &gorseller) {
    if (mesgul_ || gorseller == gorseller_)
        return;
    gorseller_ = gorseller;
    girdiDegisti();
    Q_EMIT degisti();
}

void YeniUrunDenetleyici::girdiDegisti() {
    islemId_ = depoIslemIdUret();
}

QCoro::Task<> YeniUrunDenetleyici::kaydet() {
    if (mesgul_)
        co_return;
    const std::optional<qint64> depo = etkinDepo();
    if (const std::optional<UrunKayitHatasi> hata = urunKayitDenetle(girdi_, depo)) {
        sorular_.hata(hata->baslik, hata->mesaj);
        co_return;
    }
    QPointer<YeniUrunDenetleyici> ben(this);
    // Set before the signal and the request, so the setters refuse edits and a second kaydet
    // returns at once. It stays set after success, when kaydedildi closes the window.
    mesgul_ = true;
    Q_EMIT degisti();
    // The request gets its own copies of the pictures and the id, so it does not depend on members
    // while it is suspended.
    DepoIstemci::Alanlar alanlar = urunKayitAlanlari(girdi_, depo);
    YuklenecekGorseller gorseller = gorseller_;
    QString kimlik = islemId_;
    const QString ad = girdi_.ad.trimmed();
    DepoIstemci &istemci = depoIstemciProvider(oturum_);
    Kapsayici *oturum = &oturum_;
    QString hataMetni;
    try {
        const std::pair<qint64, QString> sonuc =
            co_await istemci.urunKaydet(std::move(alanlar), std::move(gorseller), std::move(kimlik));
        if (!ben)
            co_return;
        // An opening stock is a goods-in movement: the movement pages follow.
        hareketListesiProvider(*oturum).yenile();
        islemId_ = depoIslemIdUret();
        sorular_.bildirim(sonuc.second.isEmpty() ? QStringLiteral("Ürün oluşturuldu") : sonuc.second, ad);
        // Closing may take this object with it: the call runs from a copy, and nothing follows.
        const auto kaydedildi = sorular_.kaydedildi;
        kaydedildi(sonuc.first);
        co_return;
    } catch (const ApiException &e) {
        if (!ben)
            co_return;
        // The card may have been made: what it changes reloads, and the id stays, so the same
        // input sent again can only bring back that card.
        if (depoBelirsiz(e)) {
            hareketListesiProvider(*oturum).yenile();
            if (sorular_.belirsiz)
                sorular_.belirsiz();
        }
        if (!ben)
            co_return;
        hataMetni = e.message();
    } catch (...) {
        hataMetni = QStringLiteral("İşlem tamamlanamadı.");
    }
    if (!ben)
        co_return;
    // Unlocked before the error is shown, so the user can correct the form and send again.
    mesgul_ = false;
    Q_EMIT degisti();
    sorular_.hata(QStringLiteral("Ürün kaydedilemedi"), hataMetni);
}

} // namespace tarvix
