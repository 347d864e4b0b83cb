#include "app/ekranlar/depo/transfer/transfer_denetleyici.h"

#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/transfer/depo_transfer_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

TransferDenetleyici::TransferDenetleyici(Kapsayici &oturum, qint64 id, QString durum, Sorular sorular,
                                         QObject *ust)
    : QObject(ust), oturum_(oturum), sorular_(std::move(sorular)), id_(id), filtre_(std::move(durum)) {
    listeyiIzle();
    detayiIzle();
}

TransferDenetleyici::~TransferDenetleyici() = default;

void TransferDenetleyici::listeyiIzle() {
    // The new entry is watched before the old one goes, so a filter shown again reuses its read.
    TransferListesiSaglayici::Izleme yeni = transferListesiProvider(oturum_).izle(filtre_);
    disconnect(listeBagi_);
    liste_ = std::move(yeni);
    listeBagi_ = connect(&liste_.sinyal(), &SaglayiciSinyali::degisti, this, &TransferDenetleyici::listeDegisti);
    listeDegisti();
}

void TransferDenetleyici::detayiIzle() {
    disconnect(detayBagi_);
    sonDetay_.reset();
    if (id_ < 1) {
        detay_ = {};
        return;
    }
    detay_ = transferDetayiProvider(oturum_).izle(id_);
    detayBagi_ = connect(&detay_.sinyal(), &SaglayiciSinyali::degisti, this, &TransferDenetleyici::detayDegisti);
    detayDegisti();
}

void TransferDenetleyici::listeDegisti() {
    if (liste_.durum().deger)
        sonListe_ = liste_.durum().deger;
    Q_EMIT degisti();
}

void TransferDenetleyici::detayDegisti() {
    if (detay_.gecerli() && detay_.durum().deger)
        sonDetay_ = detay_.durum().deger;
    Q_EMIT degisti();
}

std::exception_ptr TransferDenetleyici::detayHatasi() const {
    return sonDetay_ || !detay_.gecerli() ? nullptr : detay_.durum().hata;
}

bool TransferDenetleyici::duzenlenebilir() const {
    return sonDetay_ && sonDetay_->yazabilir && sonDetay_->transfer.acik() && !mesgul();
}

TransferKipi TransferDenetleyici::kip() const {
    if (id_ < 1)
        return {};
    TransferKipi k;
    k.transferId = id_;
    if (sonDetay_) {
        k.acik = sonDetay_->yazabilir && sonDetay_->transfer.acik();
        k.cikisDepoId = sonDetay_->transfer.cikisDepoId;
        k.cikisDepoAd = sonDetay_->transfer.cikisDepoAd;
    }
    return k;
}

void TransferDenetleyici::ac(qint64 id) {
    if (id == id_)
        return;
    id_ = id;
    kalemKimligi_.birak();
    durumKimligi_.birak();
    detayiIzle();
    Q_EMIT degisti();
}

void TransferDenetleyici::listeyeDon() {
    ac(0);
    transferListesiProvider(oturum_).yenile(filtre_);
}

void TransferDenetleyici::filtrele(const QString &durum) {
    if (durum == filtre_)
        return;
    filtre_ = durum;
    listeyiIzle();
}

void TransferDenetleyici::tazele() {
    transferListesiProvider(oturum_).yenile(filtre_);
    if (id_ >= 1)
        transferDetayiProvider(oturum_).yenile(id_);
}

void TransferDenetleyici::hataGoster(const QString &baslik, const QString &detay) {
    if (sorular_.hata)
        sorular_.hata(baslik, detay);
}

QCoro::Task<> TransferDenetleyici::yeniTransfer() {
    QPointer<TransferDenetleyici> ben(this);
    if (!sorular_.yeniTransfer)
        co_return;
    const auto ac_ = sorular_.yeniTransfer;
    QList<IdAd> depolar = sonListe_ ? sonListe_->depolar : QList<IdAd>();
    const std::optional<qint64> yeni = co_await ac_(std::move(depolar));
    if (!ben)
        co_return;
    // Also without an id: an opening whose answer was lost may be in the list.
    transferListesiProvider(oturum_).yenile(filtre_);
    if (yeni)
        ac(*yeni);
}

QCoro::Task<> TransferDenetleyici::kalem(qint64 kartId, double miktar, QString mod) {
    QPointer<TransferDenetleyici> ben(this);
    if (id_ < 1)
        co_return;
    const qint64 transferId = id_;
    const QString girdi = QString::number(transferId) + u'|' + QString::number(kartId) + u'|' +
                          depoMiktarMetni(miktar) + u'|' + mod;
    QString islem = kalemKimligi_.al(girdi);
    ++mesgul_;
    Q_EMIT degisti();
    DepoTransferIstemci &istemci = depoTransferIstemciProvider(oturum_);
    std::exception_ptr hata;
    try {
        co_await istemci.transferKalem(kartId, std::move(mod), transferId, miktar, std::move(islem));
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    --mesgul_;
    const bool belirsiz = hata && depoBelirsiz(hata);
    kalemKimligi_.sonuc(hata);
    // A line that may have been written is read back; a refused one leaves the table as it was.
    if (!hata || belirsiz)
        tazele();
    Q_EMIT degisti();
    if (hata)
        hataGoster(depoHataMetni(hata));
}

QCoro::Task<> TransferDenetleyici::kalemSil(TransferKalemi satir) {
    QPointer<TransferDenetleyici> ben(this);
    if (!sorular_.onay)
        co_return;
    TransferDurumSorusu soru;
    soru.baslik = QStringLiteral("Kalem çıkarılsın mı?");
    soru.onay = QStringLiteral("Evet, çıkar");
    soru.ayar.metin = QStringLiteral("“") + satir.kartAd + QStringLiteral("” bu transferden çıkarılacak.");
    soru.ayar.tehlike = true;
    const auto sor = sorular_.onay;
    const bool evet = co_await sor(std::move(soru));
    if (!ben || !evet)
        co_return;
    co_await kalem(satir.stokKartId, 0, QStringLiteral("sil"));
}

QCoro::Task<> TransferDenetleyici::durumDegistir(QString hedef) {
    QPointer<TransferDenetleyici> ben(this);
    if (!sonDetay_ || !sorular_.onay || mesgul())
        co_return;
    const auto sor = sorular_.onay;
    TransferDurumSorusu soru = transferDurumSorusu(sonDetay_->transfer, hedef);
    const bool evet = co_await sor(std::move(soru));
    if (!ben || !evet)
        co_return;
    co_await durumGonder(std::move(hedef), false);
}

QCoro::Task<> TransferDenetleyici::durumGonder(QString hedef, bool onayli) {
    QPointer<TransferDenetleyici> ben(this);
    if (id_ < 1)
        co_return;
    const qint64 transferId = id_;
    const QString girdi = QString::number(transferId) + u'|' + hedef + u'|' + QString::number(onayli);
    QString islem = durumKimligi_.al(girdi);
    ++mesgul_;
    Q_EMIT degisti();
    DepoTransferIstemci &istemci = depoTransferIstemciProvider(oturum_);
    QString durum = hedef;
    std::optional<TransferDurumSonucu> sonuc;
    std::exception_ptr hata;
    try {
        sonuc = co_await istemci.transferDurum(std::move(durum), transferId, onayli, std::move(islem));
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    --mesgul_;
    durumKimligi_.sonuc(hata);
    if (hata) {
        // A change whose answer never came may have been stored: the reload tells.
        if (depoBelirsiz(hata))
            tazele();
        Q_EMIT degisti();
        hataGoster(depoHataMetni(hata));
        co_return;
    }
    Q_EMIT degisti();
    if (sonuc->onayGerekli()) {
        if (!sorular_.onay)
            co_return;
        const auto sor = sorular_.onay;
        TransferDurumSorusu soru = transferEksikSorusu(*sonuc);
        const bool evet = co_await sor(std::move(soru));
        if (!ben || !evet)
            co_return;
        co_await durumGonder(std::move(hedef), true);
        co_return;
    }
    if (!sonuc->basarili) {
        // The server asked for a consent it did not explain: nothing changed, and saying so is
        // the only honest answer.
        hataGoster(sonuc->mesaj.isEmpty() ? QStringLiteral("Durum güncellenemedi.") : sonuc->mesaj);
        tazele();
        co_return;
    }
    if (sorular_.bildirim)
        sorular_.bildirim(sonuc->mesaj.isEmpty() ? QStringLiteral("Durum güncellendi") : sonuc->mesaj);
    tazele();
}

QCoro::Task<> TransferDenetleyici::urunOkut(QString metin, QString adetMetni) {
    QPointer<TransferDenetleyici> ben(this);
    const QString kod = metin.trimmed();
    if (kod.isEmpty() || cozuluyor_ || mesgul())
        co_return;
    cozuluyor_ = true;
    Q_EMIT degisti();
    DepoTransferIstemci &istemci = depoTransferIstemciProvider(oturum_);
    QString aranan = kod;
    std::optional<KartCozumu> cozum;
    std::exception_ptr hata;
    try {
        cozum = co_await istemci.kartCoz(std::move(aranan));
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    cozuluyor_ = false;
    Q_EMIT degisti();
    if (hata) {
        hataGoster(depoHataMetni(hata));
        co_return;
    }
    if (cozum->kart) {
        co_await urunEkle(cozum->kart->id, std::move(adetMetni));
        co_return;
    }
    if (cozum->coklu())
        hataGoster(QStringLiteral("Birden fazla ürün eşleşti"), QStringLiteral("Listeden seçmek için ürün adını yazın."));
    else
        hataGoster(QStringLiteral("Ürün bulunamadı"), QStringLiteral("“") + kod + QStringLiteral("” ile eşleşen ürün yok."));
}

QCoro::Task<> TransferDenetleyici::urunEkle(qint64 kartId, QString adetMetni) {
    co_await kalem(kartId, transferEklenecekMiktar(adetMetni), QStringLiteral("ekle"));
}

} // namespace tarvix
