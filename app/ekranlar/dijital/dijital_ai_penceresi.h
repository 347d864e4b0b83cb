#pragma once

// The AI post window: a brief (brand, platform, type, purpose, tone, topic, an own reference
// picture, a product reference, details, call to action, language, the switches and aspect), the
// scene while Zelpa AI works, the result (text, alt text, picture or the picture's failure) and
// the error, with the bottom bar of each stage. Thin over DjAiPencereDurumu. Opened from the
// post composer; its result is the composer's to take.

#include "app/ekranlar/dijital/dj_ai_pencere_durumu.h"
#include "app/ekranlar/dijital/dj_yetki.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class QHBoxLayout;

namespace tarvix {

class DijitalAiUretimSahnesi;
class DjSahneSaati;
class DjSinirliGirdi;
class DpxDugme;
class DpxGirdi;
class Kapsayici;
template <class T> class DpxSecici;

class DijitalAiPenceresi : public QWidget {
    Q_OBJECT
public:
    using DosyaSecici = std::function<QString(QWidget *)>;
    static constexpr int kEnFazlaGenislik = 760;

    DijitalAiPenceresi(Kapsayici &oturum, qint64 marka, const QString &platform, const QString &tur,
                       DjAiPencereDurumu::Istekler istekler, QWidget *ust = nullptr,
                       DjSahneSaati *saat = nullptr);
    ~DijitalAiPenceresi() override;

    DjAiPencereDurumu &durum() { return *durum_; }
    // What the window ended with: the result taken, or none.
    const std::optional<DjAiSonucu> &sonuc() const { return *cikis_; }
    bool kapandi() const { return kapandi_; }
    void dosyaSeciciAyarla(DosyaSecici s) { dosyaSecici_ = std::move(s); }

    // The bottom bar's buttons by their labels, and the header's close control.
    QList<DpxDugme *> altDugmeler() const;
    DpxDugme *altDugme(const QString &etiket) const;
    QWidget *kapatDugmesi() const { return kapat_; }
    DijitalAiUretimSahnesi *sahne() const { return sahne_; }
    QWidget *govde() const;
    // The brand drop-down's labels, in order, and the one shown.
    QStringList markaEtiketleri() const;
    QString gosterilenMarka() const;
    bool uretebilir() const;

    // The close rules: at once in the form and after an error, a toast while generating, the
    // discard question with a result.
    bool kapatmaIzni();
    QCoro::Task<> kapatIstendi();
    QCoro::Task<> sonucuBirak();
    void kullan();
    void referansSec();

    // Shows the window and completes with its result (dijitalAiPenceresi).
    static QCoro::Task<std::optional<DjAiSonucu>> ac(QWidget *baglam, DijitalAiPenceresi *pencere);

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void ciz();
    void govdeyiKur();
    void formuKur(QVBoxLayout *d);
    void formuTazele();
    void referansiCiz();
    void urunleriCiz();
    void sonucuKur(QVBoxLayout *d);
    void hataGovdesiniKur(QVBoxLayout *d);
    void altiCiz();
    void markalariCiz();
    void bitir(std::optional<DjAiSonucu> sonuc);
    void boyutla();

    Kapsayici &oturum_;
    DjAiPencereDurumu *durum_;
    DjSahneSaati *saat_;
    DijitalYetkiSaglayici::Izleme yetki_;
    // The brand choices' watch (the composer's provider), kept out of this header.
    struct MarkaIzlemesi;
    std::unique_ptr<MarkaIzlemesi> markalar_;
    DosyaSecici dosyaSecici_;
    // Shared with the opener: the box is deleted with its dialog.
    std::shared_ptr<std::optional<DjAiSonucu>> cikis_ = std::make_shared<std::optional<DjAiSonucu>>();
    bool kapandi_ = false;
    bool soruyor_ = false;
    std::optional<DjAiAsama> cizilenAsama_;

    QWidget *baslikBandi_ = nullptr;
    QWidget *kapat_ = nullptr;
    QScrollArea *kaydirma_ = nullptr;
    QWidget *altBant_ = nullptr;
    QHBoxLayout *alt_ = nullptr;
    DijitalAiUretimSahnesi *sahne_ = nullptr;
    // The form's parts that change in place (the inputs keep their text and focus).
    DpxSecici<qint64> *markaSecici_ = nullptr;
    DjSinirliGirdi *konu_ = nullptr;
    QWidget *referansKutusu_ = nullptr;
    QWidget *urunAlani_ = nullptr;
    QWidget *urunKarti_ = nullptr;
    QWidget *urunListesi_ = nullptr;
    DpxGirdi *arama_ = nullptr;
    QWidget *oranAlani_ = nullptr;
    QWidget *formHatasi_ = nullptr;
    QWidget *gorselKutusu_ = nullptr;
    QWidget *birakmaAlani_ = nullptr;
};

// Opens the AI post window over baglam for the brand (0: the user's own), a platform key and a
// content type key; completes with the content the user took, or none.
QCoro::Task<std::optional<DjAiSonucu>> dijitalAiPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 marka,
                                                          QString platform, QString tur);

} // namespace tarvix
