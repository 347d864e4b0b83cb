#pragma once

#include "app/ekranlar/kasa/ks_okuyucu_suzgeci.h"
#include "app/ekranlar/kasa/odeme/kasa_odeme_baglami.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace tarvix {

// The six ways a customer pays, in the order the window offers them.
enum class KasaOdemeKipi { nakit, kart, parcali, yemek, havale, diger };

// What the payment window shows: the form, the wait while the sale is sent, the result, or the
// unclear sale.
enum class KasaOdemeGorunumu { form, bekliyor, sonuc, belirsiz };

// The window's three amount fields: what was handed over in cash, and the split's two parts.
enum class KasaOdemeAlani { alinan, nakit, kart };

// A quick amount of the cash mode and its button's label.
struct KasaHizliTutar {
    double tutar = 0;
    QString etiket;

    bool operator==(const KasaHizliTutar &) const = default;
};

// The warning about a card charge made for an amount the server then refused.
struct KasaOdemePosUyarisi {
    QString baslik;
    QString metin;

    bool operator==(const KasaOdemePosUyarisi &) const = default;
};

// Everything the payment window draws, as the controller holds it at one moment.
struct KasaOdemeDurumu {
    KasaOdemeGorunumu gorunum = KasaOdemeGorunumu::form;

    // The form.
    KasaOdemeKipi kip = KasaOdemeKipi::nakit;
    double tutar = 0;    // the amount due shown and checked
    bool tahmini = true; // tutar is the sale screen's estimate, not yet the server's total
    QString alinan;      // the fields' texts
    QString nakit;
    QString kart;
    QList<KasaHizliTutar> hizli;
    QString paraUstu; // the change as money, or "—"
    std::optional<KasaOdemePosUyarisi> pos;
    QString bilgi;           // the line that tells a non-cash mode what to do; empty for none
    QString hata;            // the refusal, the scan warning or the server's definite error; empty for none
    bool tutarDogru = false; // offer "Tutar doğru, tamamla" for an unusually high amount
    bool tamamlanabilir = true; // not while the POS warning shows
    bool kapatilabilir = true;  // not while the sale is being sent or the server asked

    // The wait: the flow's send count (from the second one the wait says it retries).
    int deneme = 1;

    // The result and the receipt's print status (empty, a progress text, or "!" and the failure).
    std::optional<KasaSatisSonucu> sonuc;
    QString baski;

    // The unclear sale.
    QString belirsizMesaj;
    QString islemNo;      // the first characters of the transaction id; empty for none
    bool soruyor = false; // the sale screen asks the server: no resend, no closing

    bool operator==(const KasaOdemeDurumu &) const = default;
};

// The payment window without a window: the modes, the amount fields behind their scanner
// filters, the cash and split rules, the high-amount question, the card note after a changed
// total, and the hand-over of the payments to the sale screen, whose write flow it then follows
// into the wait, the result or the unclear sale. It never sends by itself. The window draws
// durum() on every degisti and forwards the cashier's input.
class KasaOdemeDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kTamHaneSiniri = 7;
    static const QString kOkutmaUyarisi;

    // What a confirmation came to.
    enum class Onay {
        yok,        // the flow is busy or done: nothing to confirm
        posUyarisi, // the POS warning stands: the warning sounded, nothing was handed on
        reddedildi, // a rule refused the amounts (hata says why)
        verildi,    // the payments went to the sale screen
    };

    // saat: the scanner filters' clock (tests move it by hand).
    explicit KasaOdemeDenetleyici(KasaOdemeBaglami baglam, KsAnSaati saat = {}, QObject *ust = nullptr);
    ~KasaOdemeDenetleyici() override;

    const KasaOdemeBaglami &baglam() const { return b_; }
    KasaOdemeDurumu durum() const;
    KasaOdemeGorunumu gorunum() const;
    KasaOdemeKipi kip() const { return kip_; }
    double tutar() const { return tutar_; }
    bool tahmini() const { return tahmini_; }
    // Not while the flow is sending or asking the server.
    bool kapatilabilir() const;
    bool posUyarisiGorunur() const;
    // One of the scanner filters swallows input now: the Enter that ends a scan confirms nothing.
    bool bastiriliyor() const;

    void kipSec(KasaOdemeKipi kip);
    // The cashier changed a field's text to yeni; gives back the text the field keeps.
    QString alanDuzenlendi(KasaOdemeAlani alan, const QString &yeni);
    // A quick amount goes into the received field.
    void hizliSec(double tutar);
    // Enter in an amount field: confirms unless a scan is being swallowed.
    Onay enter();
    // posOnaylandi: from the POS warning's "POS düzeltildi, tamamla", which also drops the note.
    Onay onayla(bool posOnaylandi = false);
    // "Tutar doğru, tamamla": the high amount waiting for the cashier is taken, then confirmed.
    Onay yuksekOnayla();
    // The unclear view's resend under the same id.
    void tekrarDene();

    static QList<double> hizliTutarlar(double tutar);
    // An amount field's value; none when empty or unreadable.
    static std::optional<double> deger(const QString &metin);

Q_SIGNALS:
    // Anything durum() holds may have changed.
    void degisti();
    // The flow moved to where the window should focus what its view offers first (the result,
    // the POS warning's "Vazgeç"), after the frame.
    void odakIstendi();

private:
    // The payments of the mode, or why there are none (mesaj).
    struct Karar {
        QList<KasaOdeme> odemeler;
        QString mesaj;
    };

    void akisDegisti();
    void okutmaUyarisi();
    void cal(KasaSes ses);
    std::optional<KasaPosNotu> pos() const;
    std::optional<KasaOdemePosUyarisi> posUyarisi() const;
    QString &metin(KasaOdemeAlani alan);
    KsOkuyucuSuzgeci &suzgec(KasaOdemeAlani alan);
    double alinan() const;
    bool yuksekMi(double x);
    Karar odemeler();
    QCoro::Task<> gonder(QList<KasaOdeme> odemeler, double tutar);

    KasaOdemeBaglami b_;
    QPointer<KsIslemAkisi<KasaSatisSonucu>> akis_;
    KasaOdemeKipi kip_ = KasaOdemeKipi::nakit;
    double tutar_;
    bool tahmini_ = true;
    QString alinan_, nakit_, kart_;
    QString mesaj_;
    std::optional<double> yuksekBekleyen_;
    std::optional<double> yuksekOnayli_;
    // This window has handed a payment on, or opened on an unclear sale; until then it shows its
    // form whatever the flow's phase.
    bool gonderdi_ = false;
    std::optional<KasaOdemeKipi> sonKip_;
    double sonCekilen_ = 0;
    std::unique_ptr<KsOkuyucuSuzgeci> alinanSuzgec_, nakitSuzgec_, kartSuzgec_;
};

} // namespace tarvix
