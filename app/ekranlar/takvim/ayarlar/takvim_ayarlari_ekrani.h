#pragma once

// The calendar's "Ayarlar" tab ("/takvim/ayarlar"): the company's calendar settings as one form on
// the kit's form frame, a card per section, saved by its changed keys after a question that lists
// them; read-only without the settings right. Leaving with unsaved changes asks once through the
// frame's leave guard.

#include <QWidget>

class QVBoxLayout;

namespace tarvix {

class DpxFormCercevesi;
class FormBekcisi;
class Kapsayici;
class TakvimAyarDenetleyici;

class TakvimAyarlariEkrani : public QWidget {
    Q_OBJECT
public:
    explicit TakvimAyarlariEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~TakvimAyarlariEkrani() override;

    TakvimAyarDenetleyici &denetleyici() const { return *denetleyici_; }
    DpxFormCercevesi *cerceve() const { return cerceve_; }
    FormBekcisi *bekci() const { return bekci_; }

private:
    void kur();
    void ciz();
    void kaydet();
    void bolumIsteginiUygula();

    struct Ic;
    Kapsayici &oturum_;
    TakvimAyarDenetleyici *denetleyici_;
    DpxFormCercevesi *cerceve_ = nullptr;
    FormBekcisi *bekci_ = nullptr;
    QVBoxLayout *duzen_;
    QWidget *kart_ = nullptr;
    Ic *ic_;
};

} // namespace tarvix
