#pragma once

#include "app/ekranlar/kasa/odeme/kasa_odeme_denetleyici.h"

#include <QWidget>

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
// confirms. It draws its controller (KasaOdemeDenetleyici), which holds every rule and follows the
// sale screen's write flow, and forwards the cashier's keys, clicks and edits to it: the form, the
// wait, the result with the change, the form again with the server's refusal, or the unclear sale
// with a resend under the same id. It cannot be closed while the sale is being sent or the server
// asked about it.
class KasaOdemePenceresi : public QWidget {
    Q_OBJECT
public:
    using Gorunum = KasaOdemeGorunumu;

    static constexpr int kGenislik = 520;

    // saat: the scanner filters' clock (tests move it by hand).
    explicit KasaOdemePenceresi(KasaOdemeBaglami baglam, KsAnSaati saat = {}, QWidget *ust = nullptr);
    ~KasaOdemePenceresi() override;

    // Shows the window over baglam's window and finishes as ksOdemeAl does; takes it over.
    static QCoro::Task<std::optional<QString>> ac(QWidget *baglam, KasaOdemePenceresi *pencere);

    KasaOdemeDenetleyici *denetleyici() const { return d_; }
    // The view drawn last.
    Gorunum gorunum() const { return gorunum_; }
    // The amount due shown and checked: the estimate, or the server's total after a refusal.
    double tutar() const;
    bool tahmini() const;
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
    class SonucGorunumu;

    // ---- Building ----
    QWidget *formKur();
    QWidget *belirsizKur();
    DpxGirdi *tutarAlani(const QString &ad, const QString &ipucu, KasaOdemeAlani tur);
    void hizliTutarlariKur(const QList<KasaHizliTutar> &tutarlar);

    // ---- Drawing ----
    void kipSec(KasaOdemeKipi kip);
    void alanDuzenlendi(DpxGirdi *alan, KasaOdemeAlani tur, const QString &yeni);
    void ciz();
    void formuCiz(const KasaOdemeDurumu &d);
    void belirsiziCiz(const KasaOdemeDurumu &d);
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
    // Confirms through the controller; a standing POS warning takes the focus to its "Vazgeç".
    void onayTakip(KasaOdemeDenetleyici::Onay onay);

    KasaOdemeDenetleyici *d_;
    Gorunum gorunum_ = Gorunum::form;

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
    QList<KasaHizliTutar> hizliCizilen_;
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
