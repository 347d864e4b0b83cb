#pragma once

// The logic of the idefix questions tab without a window: the question records, the query (type,
// status, search after a pause), the numbered reads of which only the latest counts, and the two
// writes, one at a time: an answer and the full sync. An answer goes on the module's
// uncertain-write flow with its pending file, one per question: an open one is sent again only
// with the same text under its id (the server answers a repeat with its first answer), a changed
// text waits until it is settled (a list that shows the question answered with that text, or the
// user's word), and what a crash left open is taken up at the next start.

#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;
class YazmaAkisiTemeli;

// One customer question or order message, read leniently.
struct IdfSoru {
    QString tur, soruId, soru, soruTarih, orderNumber, konu, urunAd, musteriAd, cevap, cevapTarih;
    std::optional<QString> sonMesaj, sonMesajTarih;
    bool cevaplandi = false;
    static IdfSoru fromJson(const Json &j);
    bool siparisMi() const { return tur == u"siparis"; }
    // "tur" + "-" + "soru_id": names the answer field and its keys.
    QString anahtar() const { return tur + u'-' + soruId; }
    // The bold part of the heading: "#" + order number (and " · " subject), or the product.
    QString ad() const;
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

    static inline const QString kAcikBekliyor =
        QStringLiteral("Bu soruya gönderilen önceki yanıtın sonucu belirsiz. Önce \"Soruları Senkronla\" ile "
                       "durumu yenileyin; yanıt görünmüyorsa aynı yanıtı yeniden gönderin, iki kez gitmez.");

    // bekleyen: the pending file; unset, the signed-in user's file of the module.
    explicit IdefixSoruDenetleyici(Kapsayici &oturum, QObject *ust = nullptr,
                                   std::shared_ptr<BekleyenYazmalar> bekleyen = {});
    ~IdefixSoruDenetleyici() override;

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
    // (nothing is sent). A success or an open outcome reads the list again; nothing resends by
    // itself. While the question's earlier answer is open only the same text goes (under its id);
    // another one is refused here with kAcikBekliyor and nothing is sent.
    QCoro::Task<std::optional<KanalYazimSonucu>> cevapla(IdfSoru soru, QString metin);
    QCoro::Task<std::optional<KanalYazimSonucu>> senkron();
    static bool cevapGecerli(const QString &metin) { return metin.trimmed().size() >= 2; }

    // The answers left open (this run or an earlier one), by question key in order.
    struct AcikCevap {
        QString anahtar, tur, soruId, cevap, baslik;
    };
    QList<AcikCevap> acikCevaplar() const;
    std::optional<AcikCevap> acikCevap(const QString &anahtar) const;
    // The open answer again, same text under the same id; none while another write runs.
    QCoro::Task<std::optional<KanalYazimSonucu>> ayniyiGonder(QString anahtar);
    // The user found the answer on idefix: the open one ends as done.
    QCoro::Task<> islendiSay(QString anahtar);

Q_SIGNALS:
    void degisti();

private:
    QCoro::Task<std::optional<KanalYazimSonucu>> yaz(QString anahtar, QString yol, Json govde, QString oneri,
                                                     QString tamamMetni, std::chrono::milliseconds alim);
    QCoro::Task<std::optional<KanalYazimSonucu>> cevapYaz(QString anahtar, Json govde, QString baslik);
    YazmaAkisiTemeli *akisAl(const QString &anahtar);
    // Settles the open answers the list shows answered with the very text sent.
    void acikKontrol();
    void yukleBaslat();

    KanalIstemci istemci_;
    std::shared_ptr<BekleyenYazmalar> bekleyen_;
    QHash<QString, YazmaAkisiTemeli *> akislar_;
    QString tur_, durum_ = QStringLiteral("bekleyen"), arama_;
    std::optional<Json> veri_;
    std::optional<QString> hata_;
    bool yukleniyor_ = true, mesgul_ = false;
    int istekNo_ = 0;
    QTimer aramaZamanlayici_;
    QHash<QString, KanalKimligi> kimlikler_;
};

} // namespace tarvix
