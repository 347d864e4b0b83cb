#pragma once

// What the stock posting window decides and sends, without a window: one decision per pending
// line (proposed from the server's first suggestion), the warehouse, whether card costs follow the
// invoice, the checks before anything is sent, and the one posting with its outcome.

#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_yazma_akislari.h"
#include "app/ekranlar/fatura/fs_veri.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class DpxFormDurumu;
class Kapsayici;

// The decision for one line.
struct FsKarar {
    QString karar{}; // "kart", "yeni", "stok_disi" or "atla"
    std::optional<FsKart> kart{};
    qint64 skor = 0;
    qint64 kuralId = 0;
    QString carpan{}; // the multiplier as typed
    QString arama{};  // the card search as typed
    bool operator==(const FsKarar &) const = default;
};

// The multiplier as the input starts: plain digits when whole ("1000"), else the edit form with
// at most four decimals ("1,5").
QString fsCarpanMetni(double carpan);
// What the input reads as (the kit's one reader, four decimals): none for an empty or refused
// text.
std::optional<double> fsCarpanOku(const QString &metin);
// A line's proposal, from its first suggestion only: a card scored 60 or more, outside stock, or
// skipped for now (with the pack size as the multiplier when the name holds one).
FsKarar fsVarsayilanKarar(const FsKalem &kalem);
// "Stoğa girecek: <quantity × multiplier>", with the pack warning when the name holds a pack of 2
// or more and the typed multiplier is exactly 1.
QString fsGirecekMetni(const FsKalem &kalem, const FsKarar &karar);

class FsIsleDenetleyici : public QObject {
    Q_OBJECT
public:
    FsIsleDenetleyici(Kapsayici &oturum, FsHazirlik hazirlik, QObject *ust = nullptr);

    const FsHazirlik &hazirlik() const { return hazirlik_; }
    const QList<FsKalem> &bekleyenler() const { return bekleyenler_; }
    const FsKarar &karar(qint64 kalemId) const;
    // The warehouse chosen; 0 while the preparation offers none.
    qint64 depo() const { return depo_; }
    bool maliyet() const { return maliyet_; }
    // A posting, its resend or its read-back runs.
    bool mesgul() const;
    // The editor state whose busy flag the posting keeps (the window's); until then one of its own.
    void durumAyarla(DpxFormDurumu &durum);
    const QStringList &hatalar() const { return hatalar_; }
    // The posting on the uncertain-write flow, its pending record under fsIsleAnahtari.
    FsIsleAkisi &akis() const { return *akis_; }
    // A posting of this invoice whose outcome is open (sent here, or found in the pending file
    // when the window opened): nothing else is posted before it is settled.
    bool belirsiz() const;
    // The decisions would now send another body than the open posting's.
    bool kararlarDegisti() const;

    // A cleared choice skips the line.
    void kararSec(qint64 kalemId, const QString &karar);
    // A suggestion's chip: its card, score and rule; its multiplier into the input.
    void oneriAl(qint64 kalemId, const FsOneri &oneri);
    // A card picked from the search: no score nor rule, the search emptied.
    void kartAl(qint64 kalemId, const FsKart &kart);
    // "Değiştir": the card goes, the multiplier stays.
    void kartiBirak(qint64 kalemId);
    void carpanYaz(qint64 kalemId, const QString &metin);
    void aramaYaz(qint64 kalemId, const QString &metin);
    // None keeps the warehouse chosen.
    void depoSec(std::optional<qint64> depo);
    void maliyetSec(bool guncelle);

    // What "Stoğa işle" would send: the posting items of the lines not skipped, and the errors
    // that keep anything from being sent.
    struct Hazirlanan {
        QList<Json> kalemler{};
        QStringList hatalar{};
        int giris = 0; // items that write movements in (not "stok_disi")
    };
    Hazirlanan hazirla() const;
    // The confirmation's text and bullets for those items.
    QString onayMetni() const;
    QStringList onayMaddeleri(const Hazirlanan &h) const;
    void hatalariAyarla(QStringList hatalar);

    // The posting sent, or confirmed after its answer was lost: the toast to show.
    struct Sonuc {
        bool tamam = false;
        QString mesaj{};
        QString alt{};
    };
    // Sends the items under a new id. An open outcome is read back from the preparation at
    // once; what is left open shows in the errors, and only the same body goes again under its id
    // (another one is refused with the errors saying why). The invoice and its stock are read
    // again after an open outcome.
    QCoro::Task<Sonuc> gonder(Hazirlanan h);
    // The open posting: sent again as it was, under its id; read back; or taken as stored by the
    // user.
    QCoro::Task<Sonuc> tekrarGonder();
    QCoro::Task<Sonuc> sonucuOku();
    QCoro::Task<Sonuc> kaydedildiSay();

Q_SIGNALS:
    // A decision, card, warehouse, cost choice, busy flag or the errors changed.
    void degisti();
    // Only a typed text of the line changed (its quantity line follows it; the inputs stay).
    void metinDegisti(qint64 kalemId);

private:
    FsKarar &degisecek(qint64 kalemId);

    Kapsayici &oturum_;
    FsHazirlik hazirlik_;
    QList<FsKalem> bekleyenler_;
    QHash<qint64, FsKarar> kararlar_;
    qint64 depo_ = 0;
    bool maliyet_ = false;
    QPointer<DpxFormDurumu> durum_;
    QMetaObject::Connection mesgulBagi_;
    QStringList hatalar_;
    FsIsleAkisi *akis_ = nullptr;

    // A send or resend of the posting on the one editor save, its open outcome read back.
    QCoro::Task<Sonuc> kaydet(std::function<QCoro::Task<std::optional<FsSonuc>>()> yazma);
    // What the step came to: stored (the toast), still open (acikMetin in the errors), refused.
    Sonuc sonuclandir(std::optional<FsSonuc> sonuc, const QString &acikMetin, bool okundu);
};

} // namespace tarvix
