#pragma once

#include "app/ekranlar/kasa/odeme/kasa_odeme_baglami.h"
#include "app/ekranlar/kasa/ks_okuyucu_suzgeci.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class QHBoxLayout;

namespace tarvix {

class DpxGirdi;
class KsBekliyor;
class KasaOdemeCipi;
class KasaOdemeDugmesi;

// The payment window: the cashier picks how the customer pays, types what was handed over, and
// confirms. It never sends by itself: it hands the payments to the sale screen and then follows
// the screen's write flow, showing the wait, the result with the change, the form again with the
// server's refusal, or the unclear sale with a resend under the same id. It cannot be closed
// while the sale is being sent or the server asked about it.
class KasaOdemePenceresi : public QWidget {
    Q_OBJECT
public:
    enum class Gorunum { form, bekliyor, sonuc, belirsiz };

    static constexpr int kGenislik = 520;
    static constexpr int kTamHaneSiniri = 7;
    static const QString kOkutmaUyarisi;

    // saat: the scanner filters' clock (tests move it by hand).
    explicit KasaOdemePenceresi(KasaOdemeBaglami baglam, KsAnSaati saat = {}, QWidget *ust = nullptr);
    ~KasaOdemePenceresi() override;

    // Shows the window over baglam's window and finishes as ksOdemeAl does; takes it over.
    static QCoro::Task<std::optional<QString>> ac(QWidget *baglam, KasaOdemePenceresi *pencere);

    Gorunum gorunum() const { return gorunum_; }
    // The amount due shown and checked: the estimate, or the server's total after a refusal.
    double tutar() const { return tutar_; }
    bool tahmini() const { return tahmini_; }
    // Not while the flow is sending or asking the server.
    bool kapatilabilir() const;
    bool posUyarisiGorunur() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    enum class Kip { nakit, kart, parcali, yemek, havale, diger };
    // The payments of the mode, or why there are none (mesaj).
    struct Karar {
        QList<KasaOdeme> odemeler;
        QString mesaj;
    };

    class SonucGorunumu;

    // ---- Building ----
    QWidget *formKur();
    QWidget *belirsizKur();
    DpxGirdi *tutarAlani(const QString &ad, const QString &ipucu, KsOkuyucuSuzgeci *suzgec);
    void hizliTutarlariKur();

    // ---- State ----
    void kipSec(Kip kip);
    void alanDuzenlendi(DpxGirdi *alan, KsOkuyucuSuzgeci *suzgec, const QString &yeni);
    bool bastiriliyor() const;
    void okutmaUyarisi();
    void akisDegisti();
    void ciz();
    void formuCiz();
    void belirsiziCiz();
    // Closes with the character typed on the result view, or with none.
    void kapat(const std::optional<QString> &metin = std::nullopt);
    void gecmiseBak();
    void kapatIste();
    // Focuses what the current view offers first: the POS warning's "Vazgeç", the mode's field,
    // the result, the resend.
    void odakla();
    void odakSonra();
    // Asks the frame around to place the box anew when the content's height changed.
    void boyutDenetle();
    void cal(KasaSes ses);
    std::optional<KasaPosNotu> pos() const;

    // ---- Rules ----
    static QList<double> hizliTutarlar(double tutar);
    // A field's amount; none when empty or unreadable.
    static std::optional<double> deger(const DpxGirdi *alan);
    Karar odemeler();
    bool yuksekMi(double x);
    double alinan() const;

    // ---- Confirming ----
    void onayla(bool posOnaylandi = false);
    QCoro::Task<> gonder(QList<KasaOdeme> odemeler, double tutar);

    KasaOdemeBaglami b_;
    QPointer<KsIslemAkisi<KasaSatisSonucu>> akis_;
    Kip kip_ = Kip::nakit;
    double tutar_;
    bool tahmini_ = true;
    QString mesaj_;
    std::optional<double> yuksekBekleyen_;
    std::optional<double> yuksekOnayli_;
    bool gonderdi_ = false;
    std::optional<Kip> sonKip_;
    double sonCekilen_ = 0;
    Gorunum gorunum_ = Gorunum::form;

    std::unique_ptr<KsOkuyucuSuzgeci> alinanSuzgec_, nakitSuzgec_, kartSuzgec_;

    QScrollArea *kaydirma_ = nullptr;
    QWidget *form_ = nullptr;
    KsBekliyor *bekliyor_ = nullptr;
    SonucGorunumu *sonuc_ = nullptr;
    QWidget *belirsiz_ = nullptr;

    // The form's parts.
    QLabel *odenecekEtiketi_ = nullptr;
    QLabel *tahminNotu_ = nullptr;
    QLabel *odenecek_ = nullptr;
    QList<KasaOdemeCipi *> cipler_;
    QWidget *nakitBolumu_ = nullptr;
    DpxGirdi *alinanAlani_ = nullptr;
    QHBoxLayout *hizliSatiri_ = nullptr;
    double hizliIcin_ = -1;
    QLabel *paraUstuEtiketi_ = nullptr;
    QLabel *paraUstu_ = nullptr;
    QWidget *parcaliBolumu_ = nullptr;
    DpxGirdi *nakitAlani_ = nullptr;
    DpxGirdi *kartAlani_ = nullptr;
    QWidget *posKutusu_ = nullptr;
    QLabel *posBaslik_ = nullptr;
    QLabel *posMetin_ = nullptr;
    QWidget *posVazgec_ = nullptr;
    QLabel *bilgi_ = nullptr;
    QLabel *hata_ = nullptr;
    KasaOdemeDugmesi *tutarDogru_ = nullptr;
    KasaOdemeDugmesi *tamamla_ = nullptr;

    // The result's and the unclear sale's parts.
    QLabel *belirsizMesaj_ = nullptr;
    QLabel *islemNo_ = nullptr;
    KasaOdemeDugmesi *tekrarDene_ = nullptr;
    KasaOdemeDugmesi *belirsizKapat_ = nullptr;
    QWidget *kapatDugmesi_ = nullptr;
    QWidget *icerik_ = nullptr;
    int sonYukseklik_ = -1;
};

} // namespace tarvix
