#pragma once

// The calendar's "Ayarlar" tab ("/takvim/ayarlar"): the company's calendar settings as one form on
// the kit's form frame, one scrolling page with a card per section and the section navigation
// beside it (or over it when the page is narrow) following the scroll; saved by its changed keys
// after a question that lists them; read-only without the settings right. Leaving with unsaved
// changes asks once through the frame's leave guard.

#include <QWidget>

class QVBoxLayout;

namespace tarvix {

class DpxFormCercevesi;
class FormBekcisi;
class Kapsayici;
class TakvimAyarDenetleyici;
class TkAyarGezinme;
class TkBolumKaydirici;

class TakvimAyarlariEkrani : public QWidget {
    Q_OBJECT
public:
    explicit TakvimAyarlariEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~TakvimAyarlariEkrani() override;

    TakvimAyarDenetleyici &denetleyici() const { return *denetleyici_; }
    DpxFormCercevesi *cerceve() const { return cerceve_; }
    FormBekcisi *bekci() const { return bekci_; }
    TkAyarGezinme *gezinme() const { return gezinme_; }
    TkBolumKaydirici *kaydirici() const { return kaydirici_; }
    // The section's card scrolled to the top of the page, its entry highlighted.
    void bolumeGit(const QString &bolum);
    // The section's card (none before the form is built).
    QWidget *bolumKarti(const QString &bolum) const;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    // Before the first settings: the loading card, or the read's failure with "Tekrar dene".
    void durumKartiKoy();
    void kur();
    void gezinmeyiYerlestir();
    void ciz();
    void kaydet();
    void bolumIsteginiUygula();
    // The holiday countries, read again; a failure shows under the country picker with a retry.
    void ulkeleriYukle();

    struct Ic;
    Kapsayici &oturum_;
    TakvimAyarDenetleyici *denetleyici_;
    DpxFormCercevesi *cerceve_ = nullptr;
    FormBekcisi *bekci_ = nullptr;
    TkAyarGezinme *gezinme_ = nullptr;
    TkBolumKaydirici *kaydirici_ = nullptr;
    QVBoxLayout *duzen_;
    QWidget *kart_ = nullptr;
    bool kartHatali_ = false;
    Ic *ic_;
};

} // namespace tarvix
