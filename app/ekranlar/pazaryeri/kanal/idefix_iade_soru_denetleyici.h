#pragma once

// The logic of the idefix questions tab without a window, a channel tab (kanal_sekme_denetleyici.h)
// over "/kanal-idefix/sorular": the question records, the query (type, status, search after a
// pause), and the two writes, one at a time: an answer and the full sync. An answer goes on the
// module's uncertain-write flow with its pending file, one per question: an open one is sent again
// only with the same text under its id (the server answers a repeat with its first answer), a
// changed text waits until it is settled (a list that shows the question answered with that text,
// or the user's word), and what a crash left open is taken up at the next start.

#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_denetleyici.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;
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
    // The bold part of the heading: "#" + order number (and " · " subject), or the product.
    QString ad() const;
    QString baslik() const;
    QString mesaj() const;
    QString tarih() const;
    // An order thread can be answered again; a product question only until it is answered.
    bool cevapAlaniVar(bool yazabilir) const { return yazabilir && (!cevaplandi || siparisMi()); }
};

class IdefixSoruDenetleyici : public KanalSekmeDenetleyici {
    Q_OBJECT
public:
    static inline const QString kCevapOnerisi =
        QStringLiteral("İşlem idefix'e ulaşmış olabilir. Tekrar denemeyin; önce \"Soruları Senkronla\" ile "
                       "durumu yenileyin.");

    static inline const QString kAcikBekliyor =
        QStringLiteral("Bu soruya gönderilen önceki yanıtın sonucu belirsiz. Önce \"Soruları Senkronla\" ile "
                       "durumu yenileyin; yanıt görünmüyorsa aynı yanıtı yeniden gönderin, iki kez gitmez.");

    // bekleyen: the pending file; unset, the signed-in user's file of the module.
    explicit IdefixSoruDenetleyici(Kapsayici &oturum, QObject *ust = nullptr,
                                   std::shared_ptr<BekleyenYazmalar> bekleyen = {});

    QList<IdfSoru> sorular() const;
    AzSorgu sorgu() const override;

    void turSec(const QString &tur);
    void durumSec(const QString &durum);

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

protected:
    // An answer's record of an earlier version holds no path: it is always the answer's.
    KanalAkisi::Gonderim kayittanGonderim(const QString &anahtar, const Json &ek,
                                          const Json &govde) const override;
    // The question shown answered with the very text sent.
    bool listedeYapildi(const QString &anahtar, const QString &yol, const Json &govde) const override;

private:
    QCoro::Task<std::optional<KanalYazimSonucu>> cevapYaz(QString anahtar, Json govde, QString baslik);

    QString tur_, durum_ = QStringLiteral("bekleyen");
};

} // namespace tarvix
