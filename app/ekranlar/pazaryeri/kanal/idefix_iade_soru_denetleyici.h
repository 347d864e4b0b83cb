#pragma once

// The logic of the idefix questions tab without a window: the question records, the query (type,
// status, search after a pause), the numbered reads of which only the latest counts, and the two
// writes, one at a time: an answer (under a request id kept for the same question and text, so a
// resend after a lost answer is answered, not repeated) and the full sync.

#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class Kapsayici;

// One customer question or order message, read leniently.
struct IdfSoru {
    QString tur, soruId, soru, soruTarih, orderNumber, konu, urunAd, musteriAd, cevap, cevapTarih;
    std::optional<QString> sonMesaj, sonMesajTarih;
    bool cevaplandi = false;
    static IdfSoru fromJson(const Json &j);
    bool siparisMi() const { return tur == u"siparis"; }
    // "tur" + "-" + "soru_id": names the answer field and its keys.
    QString anahtar() const { return tur + u'-' + soruId; }
    QString baslik() const;
    QString mesaj() const;
    QString tarih() const;
    // An order thread can be answered again; a product question only until it is answered.
    bool cevapAlaniVar(bool yazabilir) const { return yazabilir && (!cevaplandi || siparisMi()); }
};

class IdefixSoruDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kAramaBeklemeMs = 350;
    static inline const QString kCevapOnerisi =
        QStringLiteral("İşlem idefix'e ulaşmış olabilir. Tekrar denemeyin; önce \"Soruları Senkronla\" ile "
                       "durumu yenileyin.");

    explicit IdefixSoruDenetleyici(Kapsayici &oturum, QObject *ust = nullptr);

    const std::optional<Json> &veri() const { return veri_; }
    const std::optional<QString> &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool mesgul() const { return mesgul_; }
    bool yazabilir() const;
    QList<IdfSoru> sorular() const;
    qint64 ozet(const char *anahtar) const;
    AzSorgu sorgu() const;

    QCoro::Task<> yukle();
    void turSec(const QString &tur);
    void durumSec(const QString &durum);
    void aramaYaz(const QString &metin);

    // None while another write runs or when the trimmed text is shorter than two characters
    // (nothing is sent). A success or an open outcome reads the list again; nothing resends.
    QCoro::Task<std::optional<KanalYazimSonucu>> cevapla(IdfSoru soru, QString metin);
    QCoro::Task<std::optional<KanalYazimSonucu>> senkron();
    static bool cevapGecerli(const QString &metin) { return metin.trimmed().size() >= 2; }

Q_SIGNALS:
    void degisti();

private:
    QCoro::Task<std::optional<KanalYazimSonucu>> yaz(QString anahtar, QString yol, Json govde, QString oneri,
                                                     QString tamamMetni, std::chrono::milliseconds alim);
    void yukleBaslat();

    KanalIstemci istemci_;
    QString tur_, durum_ = QStringLiteral("bekleyen"), arama_;
    std::optional<Json> veri_;
    std::optional<QString> hata_;
    bool yukleniyor_ = true, mesgul_ = false;
    int istekNo_ = 0;
    QTimer aramaZamanlayici_;
    QHash<QString, KanalKimligi> kimlikler_;
};

} // namespace tarvix
