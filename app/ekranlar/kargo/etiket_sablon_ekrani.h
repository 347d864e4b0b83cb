#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QScrollArea;
class QSlider;
class QHBoxLayout;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class EtiketOnizleme;
class EtiketSablonDenetleyici;
class Kapsayici;

// The label template editor ("/kargo-etiket/sablon", "sablon": the template to open first): the
// strip of template cards, the form's cards (template, logo, font, fields), the live preview with
// the test label, and the save strip, over EtiketSablonDenetleyici. The form is built again when
// its structure changed (another template, a switch, a chip, a busy key); typing and sliders only
// update the texts, the strip and the preview, so nothing moves under the pointer. From 1100 px
// the preview stands in a column of its own, else it comes last in the one column.
class EtiketSablonEkrani : public QWidget {
    Q_OBJECT
public:
    EtiketSablonEkrani(Kapsayici &oturum, qint64 sablonId, QWidget *ust = nullptr);
    ~EtiketSablonEkrani() override;

    EtiketSablonDenetleyici *denetleyici() const { return d_; }
    EtiketOnizleme *onizleme() const { return onizleme_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void degisti();
    void yapiKur();
    void hafifGuncelle();
    void onizlemeYerlestir();
    QString yapiImzasi() const;
    int alanSutunu() const;
    QWidget *icerik();
    QWidget *serit();
    QWidget *sablonKarti();
    QWidget *logoKarti();
    QWidget *yaziKarti();
    QWidget *alanlarKarti();
    QWidget *onizlemeKarti();
    void onizlemeGuncelle();
    void kaydetSeridiGuncelle();
    void logoSec();

    Kapsayici &oturum_;
    EtiketSablonDenetleyici *d_;
    QWidget *baslikYeri_ = nullptr;
    DpxDugme *yeniDugmesi_ = nullptr;
    QProgressBar *ilerleme_ = nullptr;
    QScrollArea *kaydirma_ = nullptr;
    QWidget *sagSutun_ = nullptr;
    QVBoxLayout *sagDuzen_ = nullptr;
    QWidget *kart_ = nullptr; // the preview card, kept across rebuilds
    EtiketOnizleme *onizleme_ = nullptr;
    QLabel *pil_ = nullptr;
    QLabel *onizlemeAdi_ = nullptr;
    QLabel *onizlemeNotu_ = nullptr;
    QLabel *onizlemeHatasi_ = nullptr;
    QComboBox *yaziciSecimi_ = nullptr;
    DpxDugme *testDugmesi_ = nullptr;
    QWidget *kaydetSeridi_ = nullptr;
    QLabel *seritNokta_ = nullptr;
    QLabel *seritMesaji_ = nullptr;
    DpxDugme *vazgecDugmesi_ = nullptr;
    DpxDugme *kaydetDugmesi_ = nullptr;
    // The live parts of the form, updated without a rebuild.
    QPointer<QLabel> adHatasi_, enHatasi_, boyHatasi_, barkodEtiketi_, barkodIpucu_, puntoEtiketi_,
        logoBoyEtiketi_;
    QPointer<QWidget> olcuCipleri_;
    QPointer<QLabel> kirliNokta_;
    QPointer<QLineEdit> adGirdi_, enGirdi_, boyGirdi_;
    QString imza_;
    bool genis_ = false;
    int sutun_ = 0;
};

} // namespace tarvix
