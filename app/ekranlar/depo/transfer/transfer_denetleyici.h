#pragma once

#include "app/ekranlar/depo/depo_yazma_akisi.h"
#include "app/ekranlar/depo/islem_kimligi.h"
#include "app/ekranlar/depo/istasyon/istasyon_durumu.h"
#include "app/ekranlar/depo/transfer/transfer_kurallari.h"
#include "app/ekranlar/depo/transfer/transfer_saglayicilar.h"

#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class Kapsayici;

// The transfer screen without a window: the list of the status filter, the open transfer's
// detail, and every write of the detail (line, status change, the add bar's code). The route
// only seeds the transfer and the filter; neither is written back.
//
// Stock moves once per completion. A line write and a status step are each a warehouse write flow
// under the shown transfer's pending keys ("transfer-kalem:<id>", "transfer-durum:<id>"): the
// record is on disk before the send; an open outcome reloads the detail and is read back from the
// transfer's history, and until it is settled the screen offers only "Kaydedilmiş" or the same
// write again under the same id. Another write meanwhile reads the open one back first (found:
// a line for another product goes on, the same product's or a status's stops there; not found:
// the user is asked). The confirmed repeat of a completion ("negatif_onay") is a write of its
// own, since the refused one wrote nothing. Opening a transfer again (after a crash too) takes up
// and settles what was left open on it.
class TransferDenetleyici : public QObject {
    Q_OBJECT
public:
    // What the screen asks of its window; tests fill them.
    struct Sorular {
        std::function<void(const QString &baslik, const QString &detay)> hata{};
        std::function<void(const QString &mesaj)> bildirim{};
        std::function<QCoro::Task<bool>(TransferDurumSorusu)> onay{};
        // The new transfer's id, none when closed.
        std::function<QCoro::Task<std::optional<qint64>>(QList<IdAd>)> yeniTransfer{};
    };

    TransferDenetleyici(Kapsayici &oturum, qint64 id, QString durum, Sorular sorular, QObject *ust = nullptr);
    ~TransferDenetleyici() override;

    qint64 id() const { return id_; }
    bool detayKipi() const { return id_ >= 1; }
    const QString &durumFiltresi() const { return filtre_; }

    // The list of the current filter, or the last one shown while it loads.
    const TransferListesi *liste() const { return sonListe_ ? &*sonListe_ : nullptr; }
    bool listeYukleniyor() const { return liste_.durum().yukleniyor; }
    // The list's failure while no list is at hand.
    std::exception_ptr listeHatasi() const { return sonListe_ ? nullptr : liste_.durum().hata; }
    // Until the list is read the user counts as not writing and the warehouses as enough.
    bool yazabilir() const { return sonListe_ && sonListe_->yazabilir; }
    bool depoYeterli() const { return !sonListe_ || sonListe_->depoYeterli; }
    bool istasyonVar() const { return yazabilir() && depoYeterli(); }

    const TransferDetayi *detay() const { return sonDetay_ ? &*sonDetay_ : nullptr; }
    std::exception_ptr detayHatasi() const;
    bool mesgul() const { return mesgul_ > 0; }
    bool cozuluyor() const { return cozuluyor_; }
    // The lines and the status can be changed now.
    bool duzenlenebilir() const;
    // What the barcode station is told: lines go to the shown transfer while it can take them.
    TransferKipi kip() const;

    void ac(qint64 id);
    void listeyeDon();
    void filtrele(const QString &durum);
    // The list of the current filter and, in detail mode, the detail.
    void tazele();
    QCoro::Task<> yeniTransfer();

    // A line write: "ekle" adds to the line, "ayarla" sets it, "sil" removes it.
    QCoro::Task<> kalem(qint64 kartId, double miktar, QString mod = QStringLiteral("ekle"));
    QCoro::Task<> kalemSil(TransferKalemi kalem);
    // Asks, then sends the change.
    QCoro::Task<> durumDegistir(QString hedef);
    QCoro::Task<> durumGonder(QString hedef, bool onayli);
    // The open line or status write's text, empty while none is open.
    QString belirsizMetni() const;
    bool belirsiz() const { return belirsizAkis() != nullptr; }
    // The user found the open write in the transfer; the open write again, same id and body.
    QCoro::Task<> kaydedildiSay();
    QCoro::Task<> yenidenGonder();
    using KalemAkisi = DepoYazmaAkisi<KalemOzeti>;
    using DurumAkisi = DepoYazmaAkisi<TransferDurumSonucu>;
    KalemAkisi *kalemAkisi() const { return kalemAkisi_; }
    DurumAkisi *durumAkisi() const { return durumAkisi_; }

    // The add bar: a typed or scanned code resolved to one product and added with the typed
    // quantity (1 when it reads as none, 0 or less); several or no products are reported.
    QCoro::Task<> urunOkut(QString metin, QString adetMetni);
    QCoro::Task<> urunEkle(qint64 kartId, QString adetMetni);

Q_SIGNALS:
    void degisti();

private:
    void listeyiIzle();
    void detayiIzle();
    void listeDegisti();
    void detayDegisti();
    void hataGoster(const QString &baslik, const QString &detay = {});
    // The flows of the shown transfer, in place of the last one's (whose open records stay on
    // disk), with what was left open on it taken up and read back.
    void akislariKur();
    QCoro::Task<> bekleyenleriAl();
    YazmaAkisiTemeli *belirsizAkis() const;
    // Another write while one is open: read back first; true when the new one may go.
    QCoro::Task<bool> acikYazmaSonuclandi(YazmaAkisiTemeli *akis, bool ayniSey);
    // A write through one of the flows, busy while it runs and its open outcome asked after once;
    // false when the controller or the flow went meanwhile.
    template <class Akis>
    QCoro::Task<bool> yazVeBekle(QPointer<Akis> akis, Json govde, typename Akis::Gonderim gonderim);

    Kapsayici &oturum_;
    Sorular sorular_;
    qint64 id_;
    QString filtre_;
    TransferListesiSaglayici::Izleme liste_;
    QMetaObject::Connection listeBagi_;
    std::optional<TransferListesi> sonListe_;
    TransferDetayiSaglayici::Izleme detay_;
    QMetaObject::Connection detayBagi_;
    std::optional<TransferDetayi> sonDetay_;
    int mesgul_ = 0;
    bool cozuluyor_ = false;
    KalemAkisi *kalemAkisi_ = nullptr;
    DurumAkisi *durumAkisi_ = nullptr;
};

} // namespace tarvix
