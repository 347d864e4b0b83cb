#pragma once

// The cafe's payment window: takes one open ticket's payment in up to ten lines of six methods,
// with the cash handed over for the change, and closes the ticket on the server in one write
// through the point of sale's one payment flow, so at most one payment is under way or unsettled
// anywhere. It shows its form, or, by the flow's stage, the sending view, the result, the
// uncertain view of its own payment, or the view of another ticket's unsettled payment (retried
// under the same id or released). Its surroundings come in an Ortam, so tests give their own.

#include "app/ekranlar/kafe/kafe_adisyon.h"
#include "app/ekranlar/kafe/kafe_odeme_kurallari.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;
class KafeIstemci;
class KafePosDenetleyici;
class FormBekcisi;
class KfGirdi;
template <class T> class KafeYazmaAkisi;
using KafeOdemeAkisi = KafeYazmaAkisi<KafeKapatSonucu>;

// A customer the on-account line may name: (account id, display name).
using KafeCari = std::pair<qint64, QString>;
using KafeCariArama = std::function<QCoro::Task<QList<KafeCari>>(QString)>;

// The search of the customer picker: the active accounts whose name, title or code holds the
// text, ten at most, A to Z.
KafeCariArama kafeCariAraProvider(Kapsayici &oturum);

class KafeOdemePenceresi : public QWidget {
    Q_OBJECT
public:
    struct Ortam {
        KafeIstemci &istemci;
        KafeOdemeAkisi &akis;
        KafePosDenetleyici *pos = nullptr;
        KafeYetki yetki{};
        // "Cariye borç yazılsın mı?" and "Belirsiz ödeme bırakılsın mı?": true when confirmed.
        std::function<QCoro::Task<bool>(QWidget *, QString baslik, QString mesaj, QString onay, bool tehlike)>
            onay{};
        std::function<QCoro::Task<std::optional<KafeCari>>(QWidget *)> cariSec{};
        // The register setting dialog: true when the register was saved; none: not in this build.
        std::function<QCoro::Task<bool>(QWidget *)> kasaAyar{};
        std::function<QCoro::Task<bool>(QWidget *, KasaFis)> fisBas{};
        // Hands the close's ticket and body to the flow's pending record before it starts.
        std::function<void(qint64, const Json &)> kayitHazirla{};
        // The close itself; none: the client's close of the ticket.
        std::function<QCoro::Task<KafeKapatSonucu>(qint64 adisyon, Json govde, QString istekId)> kapat{};
    };

    // The real surroundings of the signed-in session.
    static Ortam ortam(Kapsayici &oturum);

    KafeOdemePenceresi(Ortam ortam, KafeAdisyon adisyon, std::optional<KafeOdemeYontemi> yontem,
                       QWidget *ust = nullptr);
    ~KafeOdemePenceresi() override;

    // ---- What tests read ----
    const KafeOdemeFormu &form() const { return form_; }
    const KafeAdisyon &adisyon() const { return adisyon_; }
    KafeOdemeGorunumu gorunum() const;
    bool buradaGonderildi() const { return buradaGonderildi_; }
    bool adisyonDegisti() const { return degisti_; }
    const QMap<qint64, double> &oncekiAdetler() const { return oncekiAdetler_; }
    const std::optional<QString> &digerMesaji() const { return digerMesaji_; }
    const std::optional<QString> &bilgi() const { return bilgi_; }
    const QList<KafeOdeme> &gonderilenler() const { return gonderilenler_; }
    int kisi() const { return kisi_; }
    bool bitti() const { return bitti_; }
    const std::optional<KafeKapatSonucu> &sonuc() const;
    // The error text the red band shows, the form's own first.
    std::optional<QString> hataMetni() const;

    // ---- Operations ----
    // Any change of the form's input; redraws. Typing keeps the fields in place.
    void formIslem(const std::function<void(KafeOdemeFormu &)> &islem, bool yaziyla = false);
    QCoro::Task<> gonder();
    // Cancel, "Kapat" and "Tamam": ignored while sending; asks first while kirli.
    void kapat();
    // The form's lines or the cash received changed since the window opened, not sent.
    bool kirli() const;
    QCoro::Task<> yenidenOku();
    QCoro::Task<> cariSec(int satir);
    QCoro::Task<> kasaAyarla();
    QCoro::Task<> digeriTekrarDene();
    QCoro::Task<> digeriBirak();
    QCoro::Task<> ayniIstekleTekrar();
    QCoro::Task<> fisYazdir();
    void kisiAyarla(int kisi);

    // The form fills 1120 × 760 of the window (the opener keeps it 16 px inside); the small views
    // are 520 wide and as tall as their content.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(320, 240); }
    bool hasHeightForWidth() const override { return false; }

Q_SIGNALS:
    // The window is done; sonuc() tells with what.
    void kapandi();

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    void akisDegisti();
    QCoro::Task<> digerDenetle();
    void ciz(bool alanlariKoru = false);
    QWidget *formCiz();
    QWidget *girdiAlaniCiz();
    QWidget *tusPaneliCiz();
    QWidget *altlikCiz();
    QWidget *bekliyorCiz();
    QWidget *sonucCiz();
    QWidget *belirsizCiz();
    QWidget *digerCiz();
    void kapanisiBitir();
    void bitir(std::optional<KafeKapatSonucu> sonuc);
    bool buAkis() const;
    bool kilitli() const;
    bool gonderilebilir() const;
    void alanlariGuncelle();
    int yontemSutunu() const;
    bool birlikteKaydir() const;

    Ortam ortam_;
    QPointer<KafeOdemeAkisi> akis_;
    QPointer<KafePosDenetleyici> pos_;
    KafeAdisyon adisyon_;
    KafeOdemeFormu form_;
    QList<KafeOdemeSatiri> acilisSatirlari_;
    QString acilisAlinan_;
    QPointer<FormBekcisi> bekci_;
    std::optional<QString> bilgi_;
    bool buradaGonderildi_ = false;
    bool onayliyor_ = false;
    bool degisti_ = false;
    QMap<qint64, double> oncekiAdetler_;
    bool digeriDeniyor_ = false;
    std::optional<QString> digerMesaji_;
    QList<KafeOdeme> gonderilenler_;
    int kisi_ = 1;
    bool bitti_ = false;
    std::optional<KafeKapatSonucu> sonuc_;
    std::optional<KafeAkisAsamasi> sonAsama_;
    bool dar_ = false;
    int sutun_ = 0;
    bool birlikte_ = false;
    int cizimYuksekligi_ = 0; // the height the form was last drawn for, at most its own

    QVBoxLayout *dizi_ = nullptr;
    QWidget *icerik_ = nullptr;
    QPointer<QWidget> gorunumIci_;   // the content of a small view, inside its scroller
    QVBoxLayout *formSag_ = nullptr; // the strip, the bands and the input area, redrawn on typing
    QWidget *girdiAlani_ = nullptr;
    QWidget *tusPaneli_ = nullptr;
    QWidget *altlik_ = nullptr;
    QWidget *serit_ = nullptr;
    QPointer<KfGirdi> tutarAlani_;
    QPointer<KfGirdi> alinanAlani_;
    QPointer<QScrollArea> satirListesi_;
    int sonKaydirilan_ = -1;
    int sonSatirSayisi_ = 0;
};

// Shows the payment window over baglam's window and ends when it closes: the close result, the
// closed-elsewhere result (only zatenKapali set), or none.
QCoro::Task<std::optional<KafeKapatSonucu>>
kafeOdemeAl(QWidget *baglam, Kapsayici &oturum, KafeAdisyon adisyon, std::optional<KafeOdemeYontemi> yontem);
// The same with the surroundings given (tests, galleries).
QCoro::Task<std::optional<KafeKapatSonucu>> kafeOdemeAl(QWidget *baglam, KafeOdemePenceresi::Ortam ortam,
                                                        KafeAdisyon adisyon,
                                                        std::optional<KafeOdemeYontemi> yontem);

// The customer picker of an on-account line.
QCoro::Task<std::optional<KafeCari>> kafeCariSeciciAc(QWidget *baglam, KafeCariArama ara);

} // namespace tarvix
