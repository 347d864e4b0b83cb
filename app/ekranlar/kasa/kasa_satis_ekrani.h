#pragma once

#include "app/ekranlar/kasa/kasa_satis_denetleyici.h"
#include "app/ekranlar/kasa/kasa_satis_gorunumu.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QShortcut;
class QStackedWidget;
class QTimer;

namespace tarvix {

class DpxBaglanti;
class DpxBos;
class Kapsayici;
class KasaOkuyucuSeridi;
class KasaSekmeler;
class KasaSepetPaneli;
class KasaUrunIzgarasi;
class KasaUstCubuk;
class KsPaletKapsami;

// The till's sale screen: the top bar, the product panel with the reader strip and the basket
// panel, over its controller. tamEkran is the full-screen instance: the cashier-only shell's one
// page, or the copy pushed over the embedded screen.
class KasaSatisEkrani : public QWidget, public KasaSatisGorunumu {
    Q_OBJECT
public:
    KasaSatisEkrani(Kapsayici &oturum, bool tamEkran, QWidget *ust = nullptr);
    // With the controller's dependencies given (tests: their clock and intervals).
    KasaSatisEkrani(Kapsayici &oturum, bool tamEkran, KasaSatisDenetleyici::Bagimliliklar bagimliliklar,
                    QWidget *ust = nullptr);
    ~KasaSatisEkrani() override;

    KasaSatisDenetleyici *denetleyici() const { return denetleyici_.get(); }
    KasaUstCubuk *ustCubuk() const { return ustCubuk_; }
    KasaOkuyucuSeridi *seritt() const { return serit_; }
    KasaUrunIzgarasi *izgara() const { return izgara_; }
    KasaSekmeler *sekmeler() const { return sekmeler_; }
    KasaSepetPaneli *sepetPaneli() const { return sepetPaneli_; }
    // The status row's text, and the search caption when searching.
    QString durumMetni() const;
    QString aramaBasligi() const;
    // The body shown: "kart" (a refusal or error card), "satis" (the sale layout).
    QString govde() const;
    QWidget *durumKarti() const { return kart_; }
    QWidget *kilitKapagi() const { return kilitKapagi_; }
    // The full-screen copy pushed by this screen, while it is open.
    KasaSatisEkrani *kopya() const { return kopya_; }
    bool geriSayfa() const { return geriSayfa_; }

    // ---- KasaSatisGorunumu ----
    bool gorunur() const override;
    bool ustteBaskaSeyVar() const override;
    bool okuyucuOdakta() const override;
    bool okuyucuYerlesik() const override;
    bool baskaMetinAlaniOdakta() const override;
    bool icinde(const QObject *nesne) const override;
    bool geriSayfaVar() const override { return geriSayfa_; }
    void okuyucuyaOdaklan(bool tumunuSec) override;
    void usttekileriKapat() override;
    void odagiBirak() override;
    void tamEkranKopyasiAc() override;
    void sayfayiKapat() override;

protected:
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void kur();
    KasaSatisSorulari sorular();
    void kisayollariKur();
    void yenile();
    void govdeyiSec();
    void solPaneliYenile();
    QString aramaBasligi(qsizetype adet) const;
    void stilAyarla(QLabel *etiket, const QString &stil);

    Kapsayici &oturum_;
    bool tamEkran_;
    bool geriSayfa_ = false;
    std::unique_ptr<KasaSatisDenetleyici> denetleyici_;
    std::function<void()> kapaninca_; // the copy's close, heard by the screen under it

    KsPaletKapsami *kapsam_ = nullptr;
    KasaUstCubuk *ustCubuk_ = nullptr;
    QStackedWidget *govde_ = nullptr;
    QWidget *kartYeri_ = nullptr;
    QWidget *kart_ = nullptr;
    QString kartAnahtari_;
    QWidget *satisDuzeni_ = nullptr;
    KasaOkuyucuSeridi *serit_ = nullptr;
    QLabel *durumSatiri_ = nullptr;
    DpxBaglanti *tazele_ = nullptr;
    KasaSekmeler *sekmeler_ = nullptr;
    QLabel *aramaBasligi_ = nullptr;
    QStackedWidget *urunler_ = nullptr;
    KasaUrunIzgarasi *izgara_ = nullptr;
    DpxBos *bos_ = nullptr;
    KasaSepetPaneli *sepetPaneli_ = nullptr;
    QWidget *kilitKapagi_ = nullptr;
    // A scanner's code begins with a few digits that are no barcode yet: the grid waits this
    // long after the last change before it filters on them, so a scan never filters it.
    QTimer *rakamBeklemesi_ = nullptr;
    QString suzulecekRakamlar_; // the digits the pause has passed for
    QList<QShortcut *> kisayollar_;
    QPointer<KasaSatisEkrani> kopya_;
    bool yenileniyor_ = false;
};

} // namespace tarvix
